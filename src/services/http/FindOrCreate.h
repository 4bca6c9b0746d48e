#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// Base of the house-advert managers. Unlike a Singleton, one that was destroyed is simply made again.
template <class T>
class FindOrCreate : public Component {
public:
    static T* instance() {
        static Handle<T> known;
        if (!known) known = Scene::Find<T>();
        if (!known) {
            Object& host = Object::Create(std::string(nameOfType<T>));
            host.KeepAcrossScenes();
            known = &host.Add<T>();
        }
        return known;
    }

    static T* GetInstance() { return instance(); }
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
