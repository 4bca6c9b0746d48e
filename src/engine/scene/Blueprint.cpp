/*
 * Turns JSON templates into trees of blueprints with their overrides worked in. Load reads each
 * path once and hands out the kept result; a "use" key loads another file and starts from a copy
 * of it. The reader then applies the node's components, children and settings, and after them the
 * remaining keys, which may reach fields, settings or objects further down. Component fields stay
 * JSON here and are only checked by name. Content that does not fit is reported by throwing a
 * ContentError.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <deque>

#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gridlash {
namespace {

Blueprint* FindChild(Blueprint& node, std::string_view path) {
    const auto [first, rest] = SplitFirst(path, '/');
    for (Blueprint& child : node.children) {
        if (child.name != first) continue;
        // When the rest of the path is not below this child, the search goes on with the next one
        // of the same name.
        if (Blueprint* found = rest.empty() ? &child : FindChild(child, rest)) return found;
    }
    return nullptr;
}

Blueprint* FindDescendant(Blueprint& node, std::string_view path) {
    // A path that starts right below `node` wins over a deeper one. After that each child's whole
    // subtree is searched in order, so the first match need not be the shallowest.
    if (Blueprint* child = FindChild(node, path)) return child;
    for (Blueprint& child : node.children) {
        if (Blueprint* found = FindDescendant(child, path)) return found;
    }
    return nullptr;
}

bool HasField(const Blueprint::Part& part, std::string_view name) {
    // The fields of Component itself are looked up separately, so "enabled" is accepted on a part
    // of whichever kind.
    return part.kind->type->FindField(name) || TypeOf<Component>().FindField(name);
}

/// Turns the JSON of one file into blueprints.
class BlueprintReader {
public:
    explicit BlueprintReader(std::string file) : file(std::move(file)) {}

    Blueprint Read(const Json& json) const {
        Blueprint node;
        // This copies the kept blueprint, so overrides applied to `node` leave the template as it
        // is for its other users.
        if (const Json* use = json.Find("use")) node = Blueprint::Load(use->AsString());
        Apply(node, json);
        return node;
    }

private:
    /// The structure comes first, wherever the file has it, so that the other keys find their targets.
    void Apply(Blueprint& node, const Json& json) const {
        static constexpr std::string_view structure[] = {"components", "children", "settings"};
        Touch(node);
        for (const std::string_view key : structure) {
            // These keys go past Assign, so a setting that has the name of one of them cannot
            // redirect it. The settings must be in before the loop below, where Assign looks them
            // up.
            if (const Json* value = json.Find(key)) AssignOwn(node, key, *value);
        }
        for (const auto& [key, value] : json.AsObject()) {
            if (key != "use" && std::ranges::find(structure, key) == std::end(structure))
                Assign(node, key, value);
        }
    }

    void Touch(Blueprint& node) const {
        // The newest file stands first, as in "Room.json using Door.json". The test keeps a file
        // that sets several keys on one object from being listed again each time.
        if (!node.files.starts_with(file))
            node.files = node.files.empty() ? file : file + " using " + node.files;
    }

    void Assign(Blueprint& node, std::string_view key, const Json& value) const {
        const auto setting = node.settings.find(std::string(key));
        if (setting == node.settings.end()) return AssignOwn(node, key, value);
        // Targets go to AssignOwn, not back through Assign, so a setting "at" may have "at" as its
        // target without looping.
        for (const std::string& target : setting->second) AssignOwn(node, target, value);
    }

    void AssignOwn(Blueprint& node, std::string_view key, const Json& value) const {
        if (key == "children") return AddChildren(node, value);
        if (key == "components") {
            for (const auto& [partKey, fields] : value.AsObject()) AddPart(node, partKey, fields);
        } else if (key == "set") {
            // Keys inside "set" are treated like the node's other keys, so they may name settings
            // too.
            for (const auto& [target, setTo] : value.AsObject()) Assign(node, target, setTo);
        } else {
            Within(key, [&] { AssignValue(node, key, value); });
        }
    }

    void AssignValue(Blueprint& node, std::string_view key, const Json& value) const {
        // "Arm/Hand:rotation" looks for Hand under Arm and sets its rotation. The inner key goes
        // through Assign on that object, so it may be one of that object's own settings.
        if (const auto [path, inner] = SplitFirst(key, ':'); !inner.empty()) {
            Blueprint* descendant = FindDescendant(node, path);
            if (!descendant) throw ContentError("there is no object \"{}\"", path);
            Touch(*descendant);
            Assign(*descendant, inner, value);
        } else if (key == "name") {
            node.name = value.AsString();
        } else if (key == "at") {
            node.at = FromJson<Vec2>(value);
        } else if (key == "rotation") {
            node.rotation = FromJson<float>(value);
        } else if (key == "scale") {
            node.scale = FromJson<Vec2>(value);
        } else if (key == "active") {
            node.active = value.AsBool();
        } else if (key == "layer") {
            node.layer = Layers::Require(value.AsString());
        } else if (key == "tag") {
            node.tag = value.AsString();
        } else if (key == "settings") {
            // A name given again gets the new list of targets in place of the old one; other
            // settings from a used template stay.
            for (auto& [name, targets] : FromJson<decltype(node.settings)>(value))
                node.settings[name] = targets;
        } else {
            AssignField(node, key, value);
        }
    }

    /// "Type.field" sets it on that component, a bare "field" on every component that has one.
    static void AssignField(Blueprint& node, std::string_view key, const Json& value) {
        const auto [partKey, field] = SplitFirst(key, '.');
        if (!field.empty()) {
            const Blueprint::Part* part = node.FindPart(partKey);
            if (!part) throw ContentError("\"{}\" has no {} component", node.name, partKey);
            // FindPart returns a pointer to const, so its distance from the start of `parts`
            // serves as the index of the part to change.
            return SetField(node.parts[part - node.parts.data()], field, value);
        }
        bool taken = false;
        for (Blueprint::Part& part : node.parts) {
            if (!HasField(part, key)) continue;
            SetField(part, key, value);
            taken = true;
        }
        // A misspelt key ends up here, since it is neither a built-in key nor a field of some
        // component.
        if (!taken) throw ContentError("there is no such setting or field");
    }

    /// `path` may go on into a record: "material.friction".
    static void SetField(Blueprint::Part& part, std::string_view path, const Json& value) {
        const std::string_view name = SplitFirst(path, '.').first;
        if (!HasField(part, name)) throw ContentError("{} has no field \"{}\"", part.key, name);
        Json* field = &part.fields;
        // "material.friction" walks to the entry "friction" inside the entry "material". Only the
        // first name has been checked against the component's type.
        for (; !path.empty(); path = SplitFirst(path, '.').second)
            field = &(*field)[SplitFirst(path, '.').first];
        field->Merge(value);
    }

    /// Merges with a component that is there already; null takes it away.
    static void AddPart(Blueprint& node, std::string_view key, const Json& fields) {
        const auto hasKey = [key](const Blueprint::Part& part) { return part.key == key; };
        if (fields.IsNull()) {
            // Taking away needs the exact key, unlike FindPart, which also accepts a part by its
            // type.
            if (std::erase_if(node.parts, hasKey) == 0)
                throw ContentError("there is no {} to take away", key);
            return;
        }
        if (std::ranges::none_of(node.parts, hasKey)) {
            // "WorldText#2" is looked up as "WorldText", but the part keeps the whole key, which
            // is what tells it from its siblings.
            const ComponentKind* kind = ComponentRegistry::Find(SplitFirst(key, '#').first);
            if (!kind) throw ContentError("there is no component type \"{}\"", key);
            // What a component needs is added first and so stands before it in `parts`. The call
            // repeats this for the needs of those parts.
            for (const std::string_view needed : kind->type->Needs()) {
                if (!node.FindPart(needed)) AddPart(node, needed, Json::Members());
            }
            node.parts.push_back({std::string(key), kind, Json::Members()});
        }
        // Looked up only now, because adding parts may move the vector's elements and would leave
        // an earlier reference dangling.
        Blueprint::Part& part = *std::ranges::find_if(node.parts, hasKey);
        for (const auto& [name, value] : Within(key, [&] { return fields.AsObject(); }))
            SetField(part, name, value);
    }

    void AddChildren(Blueprint& node, const Json& list) const {
        int number = 0;
        for (const Json& child : list.AsList()) {
            std::string place = fmt::format("child {}", ++number);
            if (const Json* name = child.Find("name")) place += " " + name->Dump();
            // Children are appended to those that came with a used template, even under the same
            // name. To change an inherited child, content uses a key with a colon.
            node.children.push_back(Within(place, [&] { return Read(child); }));
        }
    }

    std::string file;
};

}  // namespace

const Blueprint& Blueprint::Keep(const Json& json, const std::string& file) {
    // A deque leaves its elements in place when it grows at the end, so references handed out
    // earlier stay valid.
    static std::deque<Blueprint> kept;
    Blueprint root = Within(file, [&] { return BlueprintReader(file).Read(json); });
    // A root that names itself nowhere in its own file is called after that file, even if a used
    // template brought a name: "doors/Red.json" gives "Red".
    if (!json.Find("name")) root.name = std::filesystem::path(file).stem();
    return kept.emplace_back(std::move(root));
}

const Blueprint& Blueprint::Load(const std::string& path) {
    // An empty entry marks a file that is being read.
    static std::map<std::string, const Blueprint*> loaded;
    // Files used by this one are loaded while `entry` is held; a map keeps it valid while they are
    // added.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (!isNew && !entry->second) throw ContentError("{}.json uses itself", path);
    try {
        if (isNew) entry->second = &Keep(Resources::ReadJson(path), path + ".json");
    } catch (...) {
        // Without this, the empty entry would stay, and the next Load of the path would report
        // that the file uses itself.
        loaded.erase(entry);
        throw;
    }
    return *entry->second;
}

const Blueprint::Part* Blueprint::FindPart(std::string_view key) const {
    // An exact key goes first, so "WorldText" prefers a part with just that key to an earlier
    // "WorldText#2". Only if there is none does the first part whose type answers to the name
    // count. The pointer lasts until `parts` changes.
    auto found = std::ranges::find(parts, key, &Part::key);
    if (found == parts.end()) {
        found = std::ranges::find_if(parts, [key](const Part& part) { return part.kind->type->Is(key); });
    }
    return found == parts.end() ? nullptr : &*found;
}

}  // namespace gridlash
