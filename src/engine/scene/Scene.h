#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gridlash {

/// All objects there are. A scene file is a template in "Scenes/" that takes the place of everything
/// that was not kept.
class Scene {
public:
    /// The switch happens at the end of the frame; of several requests the last one counts.
    static void Load(std::string name);
    static const std::string& ActiveName();

    /// Raised with the name once a scene's objects have been created.
    static Signal<const std::string&> ActiveSceneChanged;

    /// The top-level objects.
    static const std::vector<Object*>& Roots() { return roots; }

    /// These look at active objects only, in hierarchy order.
    template <class T>
    static T* Find() {
        for (const Object* root : roots) {
            if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const Object* root : roots) {
            if (root->IsActive()) root->Collect(found, false);
        }
        return found;
    }

    static std::vector<Object*> ActiveObjects();
    static Object* FindNamed(std::string_view name);
    static Object* FindTagged(std::string_view tag);

private:
    // The engine's side: the steps of a frame.
    static void StartNewComponents();
    static void Run(Phase phase);
    static void DestroyDoomed();
    static bool HasLoadRequest();
    static void Unload();
    static void LoadRequested();
    /// Frees everything without calling any hook, so that no code runs against a half-gone game.
    static void Abandon();

    // The objects' side.
    static Object& Adopt(std::unique_ptr<Object> object);
    static void StartBeforeNextPhase(Component& component);
    static void DestroyAtEndOfFrame(Object& object);
    static void DestroyAfter(Object& object, float gameSeconds);
    static void RemoveAtEndOfFrame(Component& component);
    static void ReconsiderDoom(Object& moved);

    static void Finish(Object& object);
    static void Free(Object& object);

    static std::vector<Object*> roots;

    friend class Component;
    friend class Engine;
    friend class Object;
};

}  // namespace gridlash
