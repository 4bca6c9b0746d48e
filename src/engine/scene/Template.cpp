/*
 * Makes live objects from a blueprint that is either held already or loaded by path. Create builds
 * the whole tree under a root that is switched off, then Fill reads the fields, Check lets the
 * components judge the result, and the root finally gets the active state of its blueprint. Build
 * attaches components in the order of the blueprint's parts, and the later passes pair the two by
 * index.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

namespace gridlash {

// The path stays empty, as with Of, so such a template is written as null and exists through its
// blueprint alone.
Template Template::Parse(std::string_view json) {
    Template parsed;
    parsed.blueprint = &Blueprint::Keep(Json::Parse(json), "Inline");
    return parsed;
}

Template Template::Of(const Object& object) {
    Template source;
    source.blueprint = object.blueprint;
    return source;
}

bool Template::Exists() const {
    // Spares the disk: every ball names its effects again.
    static std::set<std::string> known;
    if (blueprint || known.contains(path)) return true;
    // The insertion always succeeds here, since the path was not known. A path that was not found
    // is not remembered and is looked up again next time.
    return Resources::Find(path, ".json") && known.insert(path).second;
}

void Template::Read(const Json& json, const ReadContext&) {
    *this = json.IsNull() ? Template() : Template(json.AsString());
    // A wrong path thus fails while the field is read, not when the first copy is made.
    if (*this && !Exists()) throw ContentError("there is no template \"{}\"", path);
}

const Blueprint& Template::Resolve() const {
    if (!*this) throw ContentError("a template was needed, but none was given");
    return blueprint ? *blueprint : Blueprint::Load(path);
}

Object& Template::Create(const Placing& placing) const {
    const Blueprint& from = Resolve();
    Object& root = Object::Create(from.name, placing.parent);
    // Switched off first, so that nothing in the tree becomes active before its fields are filled
    // and checked.
    root.SetActive(false);
    Build(root, from);
    // The placing has to follow Build, which writes the template's own position, rotation and
    // scale.
    if (placing.position) root.SetPosition(*placing.position);
    if (placing.rotation) root.SetRotation(*placing.rotation);
    if (placing.scale) root.SetLocalScale(*placing.scale);
    try {
        Fill(root, root);
        Check(root);
    } catch (const ContentError&) {
        // The half-filled tree is still inactive at this point and is given up before the error
        // goes on to the caller.
        root.Destroy();
        throw;
    }
    root.SetActive(from.active);
    return root;
}

void Template::Build(Object& object, const Blueprint& from) {
    object.blueprint = &from;
    object.tag = from.tag;
    // Without a layer in the blueprint the object keeps the one it was created with.
    object.layer = from.layer.value_or(object.layer);
    object.localPosition = from.at;
    object.localRotation = from.rotation;
    object.localScale = from.scale;
    for (const Blueprint::Part& part : from.parts) object.Attach(part.kind->make(), *part.kind->type);
    for (const Blueprint& childFrom : from.children) {
        Object& child = Object::Create(childFrom.name, &object);
        // Set directly, without refreshing the activity, because the root above is still off.
        child.activeSelf = childFrom.active;
        Build(child, childFrom);
    }
}

void Template::Fill(Object& object, Object& root) {
    const Blueprint& from = *object.blueprint;
    const ReadContext context{&object, &root};
    for (std::size_t index = 0; index < from.parts.size(); ++index) {
        try {
            for (const auto& [name, value] : from.parts[index].fields.AsObject()) {
                object.components[index]->FindField(name).Read(value, context);
            }
            Component& component = *object.components[index];
            // The cast to void gives the address of the complete object, which may differ from
            // that of its Component part.
            component.GetType().CheckRequired(dynamic_cast<void*>(&component));
        } catch (const ContentError& error) {
            throw error.At(fmt::format("{}: {}: {}", from.files, object.Path(), from.parts[index].key));
        }
    }
    for (Object* child : object.children) Fill(*child, root);
}

namespace {

/// A scale of 0 either way leaves a shape without area, so that its body falls through the floor or is never
/// hit. A negative scale only mirrors it: shapes are built in either winding.
bool KeepsArea(Vec2 scale) {
    return scale.x != 0 && scale.y != 0 && std::isfinite(scale.x) && std::isfinite(scale.y);
}

bool HoldsShape(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& component) { return component->IsShape(); }) ||
           std::ranges::any_of(object.Children(), [](const Object* child) { return HoldsShape(*child); });
}

}  // namespace

void Template::Check(Object& object) {
    const Blueprint& from = *object.blueprint;
    // A scale of [0, 1] on a parent fails if a shape sits anywhere below it, but passes on a
    // branch without shapes; [-1, 1] passes either way.
    if (const Vec2 scale = object.LocalScale(); !KeepsArea(scale) && HoldsShape(object)) {
        throw ContentError("{}: {}: scale: [{}, {}] leaves the shapes within it without area", from.files,
                           object.Path(), scale.x, scale.y);
    }
    for (std::size_t index = 0; index < from.parts.size(); ++index) {
        try {
            object.components[index]->CheckContent();
        } catch (const ContentError& error) {
            throw error.At(fmt::format("{}: {}: {}", from.files, object.Path(), from.parts[index].key));
        }
    }
    for (Object* child : object.children) Check(*child);
}

// "Ball.speed" is split into the type "Ball" and the field "speed". A value given in the blueprint
// is returned as it stands; otherwise a component is made just to read its default, and is freed
// again on return.
Json Template::PeekJson(std::string_view typeAndField) const {
    const auto [typeName, fieldName] = SplitFirst(typeAndField, '.');
    const Blueprint::Part* part = Resolve().FindPart(typeName);
    if (!part || !part->kind->type->FindField(fieldName)) {
        throw ContentError("{}: there is no {}", Resolve().files, typeAndField);
    }
    if (const Json* given = part->fields.Find(fieldName)) return *given;
    const std::unique_ptr<Component> fresh = part->kind->make();
    return part->kind->type->FindField(fieldName, dynamic_cast<void*>(fresh.get())).Write();
}

}  // namespace gridlash
