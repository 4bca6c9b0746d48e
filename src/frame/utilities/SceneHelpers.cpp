/*
 * Implements small components whose work is a single call on their object, the scene or an event
 * list. Most of them register an operation by name, so that content can trigger it without code.
 */
#include "frame/utilities/SceneHelpers.h"

#include "engine/core/Input.h"
#include "engine/scene/Scene.h"

namespace gridlash {

void DestroyObject::Describe(Type<DestroyObject>& type) {
    type.Operation("Destroy", &DestroyObject::Destroy);
}

void DestroyObject::Destroy() {
    Owner().Destroy();
}

void EnableOnAwake::OnCreate() {
    Owner().SetActive(true);
}

void EventCaller::Describe(Type<EventCaller>& type) {
    type.Field("Events", &EventCaller::Events);
    type.Operation("CallEvent", &EventCaller::CallEvent);
}

void EventCaller::CallEvent(int id) {
    // With three lists, 0 to 2 fire, while -1 and 3 are ignored. std::ssize is signed, so the
    // comparison with `id` mixes no signed and unsigned values.
    if (id >= 0 && id < std::ssize(Events)) Events[id].Invoke();
}

void RestartScene::Describe(Type<RestartScene>& type) {
    type.Operation("ReloadScene", &RestartScene::ReloadScene);
}

void RestartScene::OnFrame() {
    if (Input::KeyWentDown(Input::Key::R)) ReloadScene();
}

void RestartScene::ReloadScene() {
    // Loads the active scene by its own name, for the key and the operation alike.
    Scene::Load(Scene::ActiveName());
}

void Vector2Event::Describe(Type<Vector2Event>& type) {
    type.Field("value", &Vector2Event::value);
    type.Field("vector2Event", &Vector2Event::vector2Event);
    type.Operation("Invoke", &Vector2Event::Invoke);
}

void Vector2Event::Invoke() {
    vector2Event.Invoke(value);
}

}  // namespace gridlash
