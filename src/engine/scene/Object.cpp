/*
 * Implements the scene tree: parenting, activity, lookup by path, cached world poses and attached
 * components. Transform setters change local values and mark the cached pose stale down the
 * subtree; the next read through World() computes it again, ancestors first. Activity is worked
 * out for a whole subtree and then passed on to its components. Objects without a parent are
 * listed in Scene::roots, which Siblings() hands out just like a parent's children, so that code
 * moving objects needs no special case for the top level.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace gridlash {
namespace {

unsigned long sceneRevision = 0;
unsigned long parentsRevision = 0;

}  // namespace

void Object::Describe(Type<Object>& type) {
    type.Operation("SetActive", &Object::SetActive);
    type.Operation("Destroy", &Object::Destroy);
}

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = Scene::Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.parent = parent;
    object.Siblings().push_back(&object);
    // A child starts with its parent's state: below an inactive object it is inactive from the
    // start, and below a doomed one it is doomed already.
    if (parent) {
        object.layer = parent->layer;
        object.activeInScene = parent->activeInScene;
        object.doomed = parent->doomed;
    }
    return object;
}

void Object::SetLayer(int newLayer) {
    layer = newLayer;
    InvalidateWorld();
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

// The flags of the whole subtree are settled before any component hears of it, so a callback that
// switches things again sees a consistent scene.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Reconcile();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInScene);
    // The flags below depend on this one and on each child's own switch, so if this one stays the
    // same, the subtree does too. Switching on a child of an inactive parent ends here, and no
    // component is told.
    if (active == activeInScene) return;
    activeInScene = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child : children) child->SpreadActivity(affected);
}

void Object::Destroy() {
    // The subtree reports itself doomed at once, though it goes only at the end of the frame.
    MarkDoomed();
    Scene::DestroyAtEndOfFrame(*this);
}

void Object::MarkDoomed() {
    doomed = true;
    for (Object* child : children) child->MarkDoomed();
}

void Object::DestroyAfter(float gameSeconds) {
    Scene::DestroyAfter(*this, gameSeconds);
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    kept = true;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Scene::roots;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // A loop in the parent chain would keep recursive walks such as Path() from ever ending.
    if (newParent && newParent->IsWithin(*this)) {
        throw FatalError("{} cannot be moved below itself", Path());
    }
    // Copied before the links change, since World() would afterwards give the pose below the new
    // parent.
    const WorldPose pose = World();
    // Siblings() goes by `parent`, so the removal must come before the new parent is set and the
    // insertion after it.
    std::erase(Siblings(), this);
    parent = newParent;
    ++parentsRevision;
    Siblings().push_back(this);
    InvalidateWorld();

    if (keepWorldPose) {
        SetPosition(pose.matrix.origin);
        SetRotation(pose.rotation);
        const Vec2 inherited = parent ? parent->Scale() : Vec2(1);
        // World scales multiply down the tree, so a world scale of 6 below a parent of scale 2
        // needs a local 3. If the parent's scale is zero on either axis there is nothing to divide
        // by, and the local scale stays as it was.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(pose.scale / inherited);
    }
    Scene::ReconsiderDoom(*this);
    RefreshActivity();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts positions in the list without this object. In A, B, C, SetAsLastSibling on
    // A passes 3, which is clamped to the 2 objects left and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Object::IsWithin(const Object& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

Object* Object::FindChild(std::string_view path) const {
    const auto [first, rest] = SplitFirst(path, '/');
    for (Object* child : children) {
        if (child->name != first) continue;
        // Siblings may share a name, so when the rest of the path fails below one of them, the
        // next is tried.
        if (Object* found = rest.empty() ? child : child->FindChild(rest)) return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view path) const {
    if (Object* child = FindChild(path)) return child;
    for (const Object* child : children) {
        if (Object* found = child->FindDescendant(path)) return found;
    }
    return nullptr;
}

void Object::SetLocalPosition(Vec2 position) {
    // The exchange stores the new value and yields the old one; setting an equal value leaves
    // caches and revisions alone.
    if (position != std::exchange(localPosition, position)) InvalidateWorld();
}

void Object::SetLocalRotation(float degrees) {
    if (degrees != std::exchange(localRotation, degrees)) InvalidateWorld();
}

void Object::SetLocalScale(Vec2 scale) {
    if (scale != std::exchange(localScale, scale)) InvalidateWorld();
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(float degrees) {
    if (!parent) return SetLocalRotation(degrees);
    const float turn = degrees - parent->Rotation();
    // Undoes the sign that ComputeWorld applies below a mirrored parent. With that parent at 30
    // degrees and 90 wanted, the turn is 60 and the local rotation -60, which ComputeWorld brings
    // back to 30 + 60 = 90.
    SetLocalRotation(parent->WorldMatrix().IsMirrored() ? -turn : turn);
}

unsigned long Object::SceneRevision() {
    return sceneRevision;
}

unsigned long Object::ParentsRevision() {
    return parentsRevision;
}

void Object::InvalidateWorld() {
    // Counted before the early return, so a further change to an already stale object still shows
    // in the scene's revision.
    ++sceneRevision;
    // A stale object's descendants are stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (Object* child : children) child->InvalidateWorld();
}

void Object::ComputeWorld() const {
    // Asking the parent first refreshes all stale ancestors. That upholds the rule InvalidateWorld
    // relies on to stop early: nothing below a stale object is fresh.
    const WorldPose above = parent ? parent->World() : WorldPose();
    world.matrix = above.matrix * Affine::Of(localPosition, localRotation, localScale);
    world.rotation = above.rotation + (above.matrix.IsMirrored() ? -localRotation : localRotation);
    world.scale = above.scale * localScale;
    ++world.revision;
    worldIsStale = false;
}

Affine Object::DrawnMatrix() const {
    for (const Object* carrier = this; carrier; carrier = carrier->parent) {
        // The nearest shift, on this object or an ancestor, carries all that hangs below it;
        // shifts further up are not added. It multiplies from the left, so it acts in world space.
        if (carrier->drawnShift) return *carrier->drawnShift * WorldMatrix();
    }
    return WorldMatrix();
}

Component& Object::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& attached = *components.emplace_back(std::move(component));
    // Owner and type must be set before Reconcile, which may run the component's callbacks. The
    // returned reference stays valid when the list grows, since the list holds pointers.
    attached.owner = this;
    attached.type = &type;
    attached.Reconcile();
    return attached;
}

Component* Object::FindComponent(std::string_view typeName) const {
    for (const auto& component : components) {
        if (component->GetType().Is(typeName)) return component.get();
    }
    return nullptr;
}

bool Object::Send(std::string_view operationName) {
    bool received = false;
    // By index: an operation may add components.
    for (std::size_t index = 0; index < components.size(); ++index) {
        const BoundOperation operation = components[index]->FindOperation(operationName);
        // An operation that needs an argument is passed over and does not count as received.
        if (!operation || operation.info->argument) continue;
        operation.Call();
        received = true;
    }
    return received;
}

void Object::ThrowMissing(std::string_view typeName) const {
    // The object may come from another file than the one that needs it, which the message names.
    if (blueprint) throw ContentError("{} ({}) needs a {} component", Path(), blueprint->files, typeName);
    throw ContentError("{} needs a {} component", Path(), typeName);
}

}  // namespace gridlash
