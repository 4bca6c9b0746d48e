/*
 * Applies a renderer's colour, material and blending to a painter before its own Draw runs, and
 * registers the components' fields by name.
 */
#include "engine/render/Renderer.h"

namespace gridlash {

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("blend", &Material::blend);
    type.Field("floats", &Material::floats);
}

float Material::GetFloat(const std::string& name) const {
    // Looks the name up without adding it, so asking for an unset number leaves the map as it was.
    const auto entry = floats.find(name);
    return entry == floats.end() ? 0 : entry->second;
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("color", &Renderer::color);
    type.Field("material", &Renderer::material);
}

void Renderer::Paint(Painter& painter) const {
    const Painter::Scope scope(painter);
    // A renderer that tints itself gets white here and must apply `color` in Draw; the material's
    // colour multiplies either way.
    painter.Tint((TintsItself() ? Color::White() : color) * material.color);
    painter.SetBlend(material.blend);
    Draw(painter);
}

void Renderer::UseWorldSpace(Painter& painter) const {
    painter.Transform(Owner().DrawnMatrix().Inverse());
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("sortingOrder", &SortingGroup::sortingOrder);
}

void Overlay::Describe(Type<Overlay>& type) {
    type.Field("sortingOrder", &Overlay::sortingOrder);
}

}  // namespace gridlash
