#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace gridlash {

/// One object of a template, with every `use` and override already worked in.
struct Blueprint {
    struct Part {
        /// The type's name, followed by "#something" when an object has several.
        std::string key;
        const ComponentKind* kind;
        Json fields;
    };

    /// Read once and kept for the whole run.
    static const Blueprint& Load(const std::string& path);
    static const Blueprint& Keep(const Json& json, const std::string& file);

    const Part* FindPart(std::string_view key) const;

    std::string name;
    /// The files that had a say in this object, for messages.
    std::string files;
    Vec2 at{0};
    float rotation = 0;
    Vec2 scale{1};
    bool active = true;
    /// Without one, the parent's.
    std::optional<int> layer;
    std::string tag;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
    /// Short names that users of the template may set, and the places each one goes to.
    std::map<std::string, std::vector<std::string>> settings;
};

}  // namespace gridlash
