#pragma once

#include <vector>

#include "frame/core/Singleton.h"

namespace gridlash {

/// Something that the back key can close. Implemented by components.
class IBackAction {
public:
    virtual void OnBackAction() = 0;

protected:
    virtual ~IBackAction() = default;
};

/// Hands the back key to the panel that was opened last.
class BackManager : public Singleton<BackManager> {
public:
    static void Describe(Type<BackManager>& type);

    /// False when it is registered already.
    bool RegisterObject(IBackAction* handler);
    bool UnregisterObject(IBackAction* handler);
    void InvokeBackAction();
    /// Whether a panel that the back key would close is open.
    bool AnyOpen() const;

private:
    void OnFrame() override;

    /// The newest comes last.
    std::vector<Handle<IBackAction>> backObjects;
};

}  // namespace gridlash
