/*
 * Finds live components by the name of their type and reads their fields as JSON for scripts.
 * Exists and Read search for a component the same way, but where Exists answers false, Read throws
 * a ScriptError that says which part of the path failed. Dump walks the tree from its roots
 * instead, and marks objects that are inactive themselves.
 */
#include "drive/Inspection.h"

#include "drive/ScriptLine.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"

namespace gridlash::Inspection {
namespace {

Component* FindComponent(std::string_view typeName) {
    for (const Object* object : Scene::ActiveObjects()) {
        if (Component* component = object->FindComponent(typeName)) return component;
    }
    return nullptr;
}

Json Step(const Json& value, std::string_view key) {
    if (const Json* member = value.Find(key)) return *member;
    // Indices are compared as text, so "1" picks the second element, while "01" and "-1" match
    // nothing and end in the error.
    for (std::size_t index = 0; value.IsList() && index < value.AsList().size(); ++index) {
        if (std::to_string(index) == key) return value.AsList()[index];
    }
    throw ScriptError(fmt::format("there is no \"{}\" in {:.200}", key, value.Dump()));
}

void DumpObject(std::ostream& out, const Object& object, int depth) {
    out << fmt::format("{:{}}{} at ({:.3f}, {:.3f})", "", 2 * depth, object.Name(), object.Position().x,
                       object.Position().y);
    if (object.Rotation() != 0) out << fmt::format(" turned {:.1f}", object.Rotation());
    if (!object.IsActiveSelf()) out << " inactive";
    for (const auto& component : object.Components()) out << " [" << component->GetType().Name() << ']';
    out << '\n';
    for (const Object* child : object.Children()) DumpObject(out, *child, depth + 1);
}

}  // namespace

bool Exists(std::string_view target) {
    return Scene::FindNamed(target) || FindComponent(target);
}

Json Read(std::string_view path) {
    const auto [typeName, fieldPath] = SplitFirst(path, '.');
    auto [fieldName, steps] = SplitFirst(fieldPath, '.');
    Component* component = FindComponent(typeName);
    if (!component) throw ScriptError(fmt::format("no active object has a {}", typeName));
    const BoundField field = component->FindField(fieldName);
    if (!field) throw ScriptError(fmt::format("{} has no field \"{}\"", typeName, fieldName));

    // The field is written out once and the steps then go into that value: for "Type.items.0.id"
    // the steps are "0.id", which takes two rounds, the first picking the element and the second
    // its member.
    Json value = field.Write();
    for (; !steps.empty(); steps = SplitFirst(steps, '.').second)
        value = Step(value, SplitFirst(steps, '.').first);
    return value;
}

void Dump(std::ostream& out) {
    for (const Object* root : Scene::Roots()) DumpObject(out, *root, 0);
}

}  // namespace gridlash::Inspection
