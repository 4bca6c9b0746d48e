/*
 * Owns the objects in a map, while roots and child lists hold the hierarchy as plain pointers. New
 * components queue up and are started before a phase runs. Destruction is noted first and carried
 * out in DestroyDoomed, which calls the Finish hooks before it frees memory. A scene switch is
 * stored as a request too: Unload has to come before LoadRequested, or it would destroy the new
 * scene's objects as well.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "engine/scene/Template.h"

namespace gridlash {
namespace {

struct TimedDestruction {
    Handle<Object> object;
    Seconds wait;
};

/// Owns the objects; never walked in its own order while the game runs.
std::unordered_map<const Object*, std::unique_ptr<Object>> objects;

std::string activeName;
std::optional<std::string> requestedName;

std::vector<Handle<Component>> unstarted;
std::array<std::vector<Handle<Component>>, static_cast<int>(Phase::Count)> phases;

std::vector<Handle<Object>> doomedObjects;
std::vector<Handle<Component>> doomedComponents;
std::vector<TimedDestruction> timedDestructions;

// Lists a parent before its children and skips the whole branch below an inactive object.
void CollectActive(const std::vector<Object*>& siblings, std::vector<Object*>& found) {
    for (Object* object : siblings) {
        if (!object->IsActive()) continue;
        found.push_back(object);
        CollectActive(object->Children(), found);
    }
}

// The first match in hierarchy order wins; null means that no active object has the value.
Object* FindBy(const std::string& (Object::*property)() const, std::string_view value) {
    const std::vector<Object*> active = Scene::ActiveObjects();
    const auto found = std::ranges::find(active, value, property);
    return found == active.end() ? nullptr : *found;
}

}  // namespace

Signal<const std::string&> Scene::ActiveSceneChanged;
std::vector<Object*> Scene::roots;

void Scene::Load(std::string name) {
    requestedName = std::move(name);
}
const std::string& Scene::ActiveName() {
    return activeName;
}

std::vector<Object*> Scene::ActiveObjects() {
    std::vector<Object*> found;
    CollectActive(roots, found);
    return found;
}

Object* Scene::FindNamed(std::string_view name) {
    return FindBy(&Object::Name, name);
}
Object* Scene::FindTagged(std::string_view tag) {
    return FindBy(&Object::Tag, tag);
}

Object& Scene::Adopt(std::unique_ptr<Object> object) {
    const Object* key = object.get();
    return *(objects[key] = std::move(object));
}

void Scene::StartBeforeNextPhase(Component& component) {
    unstarted.emplace_back(&component);
}

void Scene::StartNewComponents() {
    // OnStart may create further components. The exchange takes the present batch out, so
    // additions go to a fresh list without disturbing this loop, and the outer loop then starts
    // them before the phase begins.
    while (!unstarted.empty()) {
        for (Component* component : std::exchange(unstarted, {})) {
            // One that was switched off meanwhile is listed again when it is switched on.
            if (!component || !component->running || component->started) continue;
            // Set before the hook, so that a second entry for the same component is passed over.
            component->started = true;
            // A component joins each phase at first; Run drops it from those for which its skipped
            // entry is set.
            for (auto& members : phases) members.emplace_back(component);
            component->OnStart();
        }
    }
}

void Scene::Run(Phase phase) {
    StartNewComponents();
    const int index = static_cast<int>(phase);
    auto& members = phases[index];
    std::erase_if(members,
                  [index](const Handle<Component>& member) { return !member || member->skipped[index]; });
    // Nothing is freed and nothing joins a phase while it runs.
    for (Component* component : members) {
        if (component->running && !component->owner->doomed) component->Run(phase);
    }
}

void Scene::DestroyAtEndOfFrame(Object& object) {
    doomedObjects.emplace_back(&object);
}
void Scene::RemoveAtEndOfFrame(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Scene::DestroyAfter(Object& object, float gameSeconds) {
    timedDestructions.push_back({&object, Seconds(gameSeconds)});
}

// What leaves a doomed parent in time is saved, unless it was destroyed itself.
void Scene::ReconsiderDoom(Object& moved) {
    const bool inherited = moved.parent && moved.parent->doomed;
    if (!moved.doomed && !inherited) return;
    moved.doomed =
        inherited || std::find(doomedObjects.begin(), doomedObjects.end(), &moved) != doomedObjects.end();
    for (Object* child : moved.children) ReconsiderDoom(*child);
}

void Scene::DestroyDoomed() {
    // An entry stays until its handle reads empty, so an object that was destroyed by other means
    // first simply drops out.
    std::erase_if(timedDestructions, [](const TimedDestruction& entry) {
        if (entry.object && entry.wait.IsOver()) entry.object->Destroy();
        return !entry.object;
    });

    // The hooks may doom more, so both lists can grow on the way. All hooks run before anything is freed.
    std::size_t nextObject = 0;
    std::size_t nextComponent = 0;
    // Positions are counted rather than iterated, since a growing vector may move its elements.
    // Objects that a component's hook dooms are finished before the next component.
    while (nextObject < doomedObjects.size() || nextComponent < doomedComponents.size()) {
        if (nextObject < doomedObjects.size()) {
            Finish(*doomedObjects[nextObject++]);
        } else {
            doomedComponents[nextComponent++]->Finish();
        }
    }

    for (Component* component : std::exchange(doomedComponents, {})) {
        if (!component) continue;
        std::erase_if(component->owner->components,
                      [=](const auto& entry) { return entry.get() == component; });
    }
    for (Object* object : std::exchange(doomedObjects, {})) {
        // Destroying both a parent and its child lists both; freeing the parent takes the child
        // along, and its own entry is then empty.
        if (!object) continue;
        // Free leaves the parent's list alone, so the pointer has to be taken out here first.
        std::erase(object->Siblings(), object);
        Free(*object);
    }
}

// Components finish before the children do. The children are copied because a hook may change the
// list, and one that is not doomed is left out.
void Scene::Finish(Object& object) {
    for (std::size_t index = 0; index < object.components.size(); ++index) object.components[index]->Finish();
    for (Object* child : std::vector(object.children)) {
        if (child->doomed) Finish(*child);
    }
    // Whatever a later hook still puts below it stays asleep.
    object.activeSelf = false;
    object.RefreshActivity();
}

// Goes depth first; erasing the map entry is what destroys the object.
void Scene::Free(Object& object) {
    for (Object* child : std::exchange(object.children, {})) Free(*child);
    objects.erase(&object);
}

bool Scene::HasLoadRequest() {
    return requestedName.has_value();
}

void Scene::Unload() {
    // Again and again, since a farewell hook may create objects.
    while (!std::ranges::all_of(roots, &Object::kept)) {
        for (Object* root : roots) {
            if (!root->kept) root->Destroy();
        }
        DestroyDoomed();
    }
}

void Scene::LoadRequested() {
    // Needs a pending request, as HasLoadRequest tells. The name is set before the objects are
    // created, so their hooks already see the new one.
    activeName = *std::exchange(requestedName, std::nullopt);
    Template("Scenes/" + activeName).Create();
    ActiveSceneChanged(activeName);
}

void Scene::Abandon() {
    // Everything is marked gone before the first object is freed, so handles read as empty while
    // destructors run.
    for (const auto& [address, object] : objects) {
        object->MarkGone();
        for (const auto& component : object->components) component->MarkGone();
    }
    for (Object* root : std::exchange(roots, {})) Free(*root);
    requestedName.reset();
    doomedObjects.clear();
    doomedComponents.clear();
}

}  // namespace gridlash
