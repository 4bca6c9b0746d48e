/*
 * Keeps open panels in order of registration and, when the back key goes down, calls the newest
 * one. Handlers stay listed until they unregister or are destroyed.
 */
#include "frame/core/BackManager.h"

#include "engine/core/Input.h"
#include "platform/AdvertMediation.h"
#include "platform/Device.h"

namespace gridlash {

void BackManager::Describe(Type<BackManager>& type) {
    type.Operation("InvokeBackAction", &BackManager::InvokeBackAction);
}

bool BackManager::RegisterObject(IBackAction* handler) {
    std::erase(backObjects, nullptr);
    if (std::find(backObjects.begin(), backObjects.end(), handler) != backObjects.end()) return false;
    // The handler must also be a Tracked object, or the cast throws; that is what lets the handle
    // turn null.
    backObjects.emplace_back(handler, dynamic_cast<Tracked&>(*handler));
    return true;
}

bool BackManager::UnregisterObject(IBackAction* handler) {
    return std::erase(backObjects, handler) > 0;
}

void BackManager::InvokeBackAction() {
    std::erase(backObjects, nullptr);
    if (!backObjects.empty()) backObjects.back()->OnBackAction();
}

bool BackManager::AnyOpen() const {
    // Being const, this cannot purge destroyed handlers as the others do, so it looks past them.
    return std::ranges::any_of(backObjects, [](const auto& handler) { return handler != nullptr; });
}

void BackManager::OnFrame() {
    if (AdvertMediation::IsHoldingGame()) return;
    const RuntimePlatform platform = Device::Platform();
    const bool hasBackKey =
        platform == RuntimePlatform::Android || platform == RuntimePlatform::WindowsEditor;
    if (hasBackKey && Input::KeyWentDown(Input::Key::Back)) InvokeBackAction();
}

}  // namespace gridlash
