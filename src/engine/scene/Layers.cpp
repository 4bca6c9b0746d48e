/*
 * Loads the layer names and the pairs that ignore each other, and answers queries from them. A
 * layer's number is its index in `names` and also its bit in a LayerMask. Load must run before a
 * mask is built from names, since Require throws for a name that is not in the list.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Resources.h"
#include "engine/core/Type.h"

namespace gridlash {
namespace {

// One layer for each bit of LayerMask::bits.
constexpr std::size_t maxLayers = 32;

struct LayerTable {
    static void Describe(Type<LayerTable>& type) {
        type.Field("layers", &LayerTable::layers);
        type.Field("ignore", &LayerTable::ignore);
    }

    std::vector<std::string> layers;
    /// Each pair needs naming only one way round.
    std::map<std::string, Json> ignore;
};

std::vector<std::string> names;
std::array<LayerMask, maxLayers> ignored;

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (const std::string_view name : layerNames) mask.bits |= 1U << Layers::Require(name);
    return mask;
}

void LayerMask::Read(const Json& json, const ReadContext&) {
    // This sets all 32 bits, even those of numbers that have no layer.
    if (json == Json("All")) {
        *this = All();
        return;
    }
    bits = 0;
    for (const Json& name : json.AsList()) bits |= Of({name.AsString()}).bits;
}

Json LayerMask::Write() const {
    Json::List list;
    for (int layer = 0; layer < std::ssize(names); ++layer) {
        if (Contains(layer)) list.emplace_back(names[layer]);
    }
    return list;
}

void Layers::Load() {
    const Json json = Resources::ReadJson("Layers");
    Within("Layers.json", [&] {
        const auto table = FromJson<LayerTable>(json);
        if (table.layers.empty() || table.layers.size() > maxLayers) {
            throw ContentError("there must be from 1 to {} layers", maxLayers);
        }
        // Filled before the loop below, because Require and the reading of each mask look names up
        // here.
        names = table.layers;
        ignored = {};
        for (const auto& [name, others] : table.ignore) ignored[Require(name)] = FromJson<LayerMask>(others);
    });
}

int Layers::Find(std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Layers::Require(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw ContentError("there is no layer \"{}\"", name);
    return layer;
}

std::string_view Layers::NameOf(int layer) {
    return names.at(layer);
}

bool Layers::Collide(int first, int second) {
    // Load sets a bit only on the side that the table names, so both are tested. If layer 0
    // ignores layer 3, `ignored[0]` holds bit 3 and `ignored[3]` stays empty, yet Collide(3, 0) is
    // false too.
    return !ignored[first].Contains(second) && !ignored[second].Contains(first);
}

}  // namespace gridlash
