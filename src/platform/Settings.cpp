/*
 * Holds the settings in one shared JSON value, which Load fills and the other functions read. Load
 * must therefore come first, and loading again drops earlier overrides.
 */
#include "platform/Settings.h"

#include <cctype>

#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace gridlash::Settings {
namespace {

Json values;

// A string setting takes the text as it is, without quotes; other kinds are parsed as JSON. Where
// true is configured, "false" is accepted, but "1" parses as a number and is refused.
void Override(std::string_view assignment) {
    if (assignment.find('=') == std::string_view::npos) throw ContentError("expected NAME=VALUE");
    const auto [name, text] = SplitFirst(assignment, '=');
    // Throws for an unknown name, so an override cannot add a setting.
    const Json& configured = Value(name);
    const Json value = configured.IsString() ? Json(std::string(text)) : Json::Parse(text);
    if (value.IsNumber() != configured.IsNumber() || value.IsBool() != configured.IsBool()) {
        throw ContentError("expected a value like {}", configured.Dump());
    }
    values[name] = value;
}

// The file must exist, or canonical throws. Bytes are escaped one by one: a space becomes %20.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // Unsigned, because isalnum is not defined for negative values.
    for (const unsigned char letter : std::filesystem::canonical(file).string()) {
        const bool plain =
            std::isalnum(letter) || std::string_view("/-._~").find(letter) != std::string_view::npos;
        address += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return address;
}

}  // namespace

void Load(const std::vector<std::string>& overrides) {
    values = Resources::ReadJson("settings");
    for (const std::string& assignment : overrides) {
        // By name only: the value may be a key.
        Within(fmt::format("--set {}", SplitFirst(assignment, '=').first), [&] { Override(assignment); });
    }
}

const Json& Value(std::string_view name) {
    const Json* value = values.Find(name);
    if (!value) throw ContentError("settings.json: there is no setting \"{}\"", name);
    return *value;
}

std::string Link(std::string_view name) {
    const std::string link = Get(name);
    const auto page = Resources::Find(link, "");
    return page ? FileAddress(*page) : link;
}

}  // namespace gridlash::Settings
