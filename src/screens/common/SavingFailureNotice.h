#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// Tells the player, once a run, that their progress cannot be saved. It lives from the launch to the end,
/// and speaks once the launch is over, when the texts are there.
class SavingFailureNotice : public Component {
public:
    static void Describe(Type<SavingFailureNotice>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Tell();
    void Fade(float alpha);
    void Vanish();

    Handle<CanvasGroup> notice;
    Handle<Label> message;
    std::string textKey = "Saving_Failed";
    /// Seconds.
    float fadeTime = 0.3f;
    float showTime = 6;

    bool launchOver = false;
};

}  // namespace gridlash
