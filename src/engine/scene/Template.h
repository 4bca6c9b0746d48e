#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace gridlash {

/// Where a new object goes. What is left out stays as the template has it, relative to the parent.
struct Placing {
    Object* parent = nullptr;
    /// In the world.
    std::optional<Vec2> position;
    std::optional<float> rotation;
    /// Local.
    std::optional<Vec2> scale;
};

/// A stored tree of objects to make copies of. As a field it is a resource path, or null for none.
/// docs/content.md describes the files.
class Template {
public:
    Template() = default;

    /// The file is read at first use.
    explicit Template(std::string path) : path(std::move(path)) {}

    static Template Parse(std::string_view json);

    /// The piece of a template that `object` was made from.
    static Template Of(const Object& object);

    /// False for none.
    explicit operator bool() const { return blueprint || !path.empty(); }
    bool Exists() const;
    const std::string& Path() const { return path; }

    /// Reads the file now, so that the first copy costs no more than the others. Nothing for none.
    void Preload() const {
        if (*this) Resolve();
    }

    /// Builds the tree, sets its fields, runs OnCreate and OnEnable in file order, and returns its root.
    Object& Create(const Placing& placing = {}) const;

    /// Likewise, and returns a component of the root.
    template <class T>
    T& Create(const Placing& placing = {}) const {
        return Create(placing).Require<T>();
    }

    /// Reads "Type.field" of the root as a copy would start with it, without making one.
    template <class Value>
    Value Peek(std::string_view typeAndField) const {
        return FromJson<Value>(PeekJson(typeAndField));
    }

    void Read(const Json& json, const ReadContext& context);
    Json Write() const { return path.empty() ? Json() : Json(path); }

private:
    const Blueprint& Resolve() const;
    Json PeekJson(std::string_view typeAndField) const;
    static void Build(Object& object, const Blueprint& from);
    static void Fill(Object& object, Object& root);
    /// Lets each component check what the whole tree gave it.
    static void Check(Object& object);

    std::string path;
    const Blueprint* blueprint = nullptr;
};

}  // namespace gridlash
