#pragma once

#include "engine/animation/Animator.h"
#include "frame/core/BackManager.h"
#include "services/consent/RODO.h"

namespace gridlash {

/// Base of the three consent panels. Each holds the back key until its animator has closed it.
class ConsentPanel : public Component, public IBackAction, public IOnEndAnimation {
public:
    static void Describe(Type<ConsentPanel>& type);

    void OnBackAction() override {}
    void OnEndAnimation() override;

protected:
    void OnCreate() override;
    /// Saves the answer and passes it on to the advert service.
    static void StoreConsent(bool given);

    Handle<Animator> anim;
};

}  // namespace gridlash
