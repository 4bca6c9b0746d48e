#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/PreparedPictures.h"
#include "engine/ui/EntryScales.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRule.h"

namespace gridlash {
namespace {

bool BelongsToParentCanvas(const Object& child, Hidden hidden = Hidden::Skipped) {
    return (child.IsActive() || hidden == Hidden::Included) && !child.Get<Canvas>();
}

template <class T>
T* RunningAs(const std::unique_ptr<Component>& component, Hidden hidden = Hidden::Skipped) {
    return component->IsRunning() || hidden == Hidden::Included ? dynamic_cast<T*>(component.get()) : nullptr;
}

/// A cut-out figure keeps the order of its parts on a canvas too.
void DrawSorted(const Object& group, Painter& painter, Hidden hidden) {
    std::vector<Renderer*> parts = group.GetAllInChildren<Renderer>();
    std::ranges::stable_sort(parts, {}, &Renderer::sortingOrder);
    const Affine toGroup = group.WorldMatrix().Inverse();
    for (const Renderer* part : parts) {
        if (!part->IsRunning() && hidden == Hidden::Skipped) continue;
        const Painter::Scope scope(painter);
        painter.Transform(toGroup * part->Owner().WorldMatrix());
        part->Paint(painter);
    }
}

void DrawTree(const Object& object, Painter& painter, Hidden hidden = Hidden::Skipped);

/// A rehearsal draws an object at each of its EntryScales, in place of the scale it has.
std::vector<Vec2> ScalesDrawn(const Object& object, const Painter& painter) {
    const auto* entry = painter.Rehearses() ? object.Get<EntryScales>() : nullptr;
    if (!entry) return {object.LocalScale()};
    std::vector<Vec2> scales;
    for (const float scale : entry->Scales()) scales.emplace_back(scale);
    return scales;
}

/// Draws `object` placed in its parent, the painter being in the parent's coordinates.
void DrawPlaced(const Object& object, Painter& painter, Hidden hidden) {
    if (painter.Rehearsing().LeavesOff(object)) return;
    for (const Vec2 scale : ScalesDrawn(object, painter)) {
        if (scale.x == 0 || scale.y == 0) continue;
        const Painter::Scope scope(painter);
        painter.Transform(Affine::Of(object.LocalPosition(), object.LocalRotation(), scale));
        if (const auto* entry = object.Get<EntryScales>(); entry && entry->PassesThrough(scale))
            painter.PassThroughSizes();
        DrawTree(object, painter, hidden);
    }
}

void DrawTree(const Object& object, Painter& painter, Hidden hidden) {
    if (object.Get<SortingGroup>()) return DrawSorted(object, painter, hidden);
    for (const auto& component : object.Components()) {
        if (Element* element = RunningAs<Element>(component, hidden)) element->Prepare(painter);
    }
    for (const auto& component : object.Components()) {
        if (const Graphic* graphic = RunningAs<Graphic>(component, hidden)) graphic->Paint(painter);
        if (const Renderer* renderer = RunningAs<Renderer>(component, hidden)) renderer->Paint(painter);
    }
    for (const Object* child : object.Children()) {
        if (BelongsToParentCanvas(*child, hidden)) DrawPlaced(*child, painter, hidden);
    }
}

/// Has what is above `object` on its canvas, such as a mask or a list, act on the painter as it does when the
/// whole canvas is drawn, and leaves the painter in the coordinates of the object's parent.
void PrepareAsAbove(const Object& object, Painter& painter, Hidden hidden) {
    std::vector<const Object*> above;
    for (const Object* parent = object.Parent(); parent && !object.Get<Canvas>(); parent = parent->Parent()) {
        above.push_back(parent);
        if (parent->Get<Canvas>()) break;
    }
    for (const Object* each : above | std::views::reverse) {
        painter.SetTransform(each->WorldMatrix());
        for (const auto& component : each->Components()) {
            if (Element* element = RunningAs<Element>(component, hidden)) element->Prepare(painter);
        }
    }
    painter.SetTransform(object.Parent() ? object.Parent()->WorldMatrix() : Affine());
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

TaskGroup Canvas::PrepareToShow(Object& object, Rehearsed assumed) {
    if (Canvas* canvas = object.Get<Canvas>()) canvas->FitScreen();
    // The rules lay out only what runs, in the frames. What has never been laid out takes two passes: the
    // first hands down to the children the sizes that their parents give them, the second lays them out.
    if (!object.IsActive()) {
        RebuildLayout(object);
        RebuildLayout(object);
    }
    const Hidden hidden = assumed.hidden;
    Rehearsal rehearsal(std::move(assumed));
    {
        Painter painter(rehearsal, {}, {});
        PrepareAsAbove(object, painter, hidden);
        DrawPlaced(object, painter, hidden);
    }
    rehearsal.RehearseCameraViews();
    return rehearsal.Prepared();
}

void Canvas::LetGoOf(Object& object) {
    PreparedPictures shown;
    shown.Note([&] { PrepareToShow(object); });
    shown.LetGo();
}

void Canvas::Draw(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.Transform(Owner().WorldMatrix());
    DrawTree(Owner(), painter);
}

}  // namespace gridlash
