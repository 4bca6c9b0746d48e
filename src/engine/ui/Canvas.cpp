#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"

namespace gridlash {
namespace {

bool BelongsToParentCanvas(const Object& child) {
    return child.IsActive() && !child.Get<Canvas>();
}

template <class T>
T* RunningAs(const std::unique_ptr<Component>& component) {
    return component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr;
}

/// A cut-out figure keeps the order of its parts on a canvas too.
void DrawSorted(const Object& group, Painter& painter) {
    std::vector<Renderer*> parts = group.GetAllInChildren<Renderer>();
    std::ranges::stable_sort(parts, {}, &Renderer::sortingOrder);
    const Affine toGroup = group.WorldMatrix().Inverse();
    for (const Renderer* part : parts) {
        if (!part->IsRunning()) continue;
        const Painter::Scope scope(painter);
        painter.Transform(toGroup * part->Owner().WorldMatrix());
        part->Paint(painter);
    }
}

void DrawTree(const Object& object, Painter& painter) {
    if (object.Get<SortingGroup>()) return DrawSorted(object, painter);
    for (const auto& component : object.Components()) {
        if (Element* element = RunningAs<Element>(component)) element->Prepare(painter);
    }
    for (const auto& component : object.Components()) {
        if (const Graphic* graphic = RunningAs<Graphic>(component)) graphic->Paint(painter);
        if (const Renderer* renderer = RunningAs<Renderer>(component)) renderer->Paint(painter);
    }
    for (const Object* child : object.Children()) {
        const Vec2 scale = child->LocalScale();
        if (!BelongsToParentCanvas(*child) || scale.x == 0 || scale.y == 0) continue;
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Of(child->LocalPosition(), child->LocalRotation(), scale));
        DrawTree(*child, painter);
    }
}

Object* HitTree(Object& object, Vec2 point) {
    bool catches = false;
    for (const auto& component : object.Components()) {
        const Element* element = RunningAs<Element>(component);
        if (!element) continue;
        if (!element->Admits(point)) return nullptr;
        catches |= element->CatchesPointer();
    }
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (Object* hit = BelongsToParentCanvas(**child) ? HitTree(**child, point) : nullptr) return hit;
    }
    return catches && object.Require<RectTransform>().Contains(point) ? &object : nullptr;
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Extends<Overlay>();
    type.Needs<RectTransform>();
    type.Field("referenceSize", &Canvas::referenceSize);
    type.Field("match", &Canvas::match);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / referenceSize;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::SetMatch(float widthOrHeight) {
    match = widthOrHeight;
    FitScreen();
}

void Canvas::FitScreen() {
    const Vec2 inherited = Owner().Parent() ? Owner().Parent()->Scale() : Vec2(1);
    if (inherited.x == 0 || inherited.y == 0) return;
    RectTransform& rect = Require<RectTransform>();
    rect.SetSize(Size());
    Owner().SetLocalScale(ScaleFactor() / inherited);
    Owner().SetPosition(Screen::Size() * rect.Pivot());
}

Object* Canvas::HitTest(Vec2 screenPoint) const {
    return HitTree(Owner(), screenPoint);
}

void Canvas::Draw(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.Transform(Owner().WorldMatrix());
    DrawTree(Owner(), painter);
}

}  // namespace gridlash
