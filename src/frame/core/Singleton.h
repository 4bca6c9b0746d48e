#pragma once

#include <mutex>

#include "engine/scene/Scene.h"

namespace gridlash {

/// Base of the long-lived managers: there is one T, found in the scene or made when first asked for.
template <class T>
class Singleton : public Component {
public:
    /// None once a T has been destroyed.
    static T* instance() {
        if (applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                nameOfType<T>);
            return nullptr;
        }
        const std::lock_guard guard(_lock);
        if (!_instance) FindOrCreate();
        return _instance;
    }

    ~Singleton() override { applicationIsQuitting = true; }

private:
    static void FindOrCreate() {
        const std::vector<T*> found = Scene::FindAll<T>();
        if (found.empty()) return Create();

        _instance = found.front();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: {}", _instance->Owner().Name());
        }
    }

    static void Create() {
        Object& host = Object::Create(fmt::format("(singleton) {}", nameOfType<T>));
        host.KeepAcrossScenes();
        // Asleep until it is known as the instance, because its OnCreate may already ask for it.
        host.SetActive(false);
        _instance = &host.Add<T>();
        host.SetActive(true);
        Log::Info("[Singleton] An instance of {} was created on '{}', to survive scene loads.", nameOfType<T>,
                  host.Name());
    }

    static inline T* _instance = nullptr;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace gridlash
