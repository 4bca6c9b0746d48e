/*
 * Shows one message when saving fails, then destroys itself. A routine started at the beginning
 * sleeps until the launch scene has been left and saving is failing, both at the same moment, and
 * then fades the notice in, holds it and fades it out.
 */
#include "screens/common/SavingFailureNotice.h"

#include "engine/scene/Scene.h"
#include "engine/storage/SavedFiles.h"
#include "frame/language/LanguageController.h"

namespace gridlash {

void SavingFailureNotice::Describe(Type<SavingFailureNotice>& type) {
    type.Required("notice", &SavingFailureNotice::notice);
    type.Required("message", &SavingFailureNotice::message);
    type.Field("textKey", &SavingFailureNotice::textKey);
    type.Field("fadeTime", &SavingFailureNotice::fadeTime);
    type.Field("showTime", &SavingFailureNotice::showTime);
    type.State("launchOver", &SavingFailureNotice::launchOver);
}

void SavingFailureNotice::OnCreate() {
    Owner().KeepAcrossScenes();
    // Remembers the scene that was active at creation as the launch. The flag is never cleared, so
    // coming back to that scene changes nothing.
    Scene::ActiveSceneChanged.Add({this, [this, launch = Scene::ActiveName()](const std::string& scene) {
                                       if (scene != launch) launchOver = true;
                                   }});
}

void SavingFailureNotice::OnStart() {
    StartRoutine(Tell());
}

Routine SavingFailureNotice::Tell() {
    co_await Until([this] { return launchOver && SavedFiles::IsFailing(); });
    // Looked up only after the wait, and set before the notice becomes active, so that it never
    // shows an old text.
    message->text = LanguageController::instance()->GetStringWithNewLines(textKey);
    notice->Owner().SetActive(true);
    StartTween({.from = 0, .to = 1, .time = fadeTime, .ease = Ease::Linear}, &SavingFailureNotice::Fade);
    // Counted from the start of the fade in: 0.3 + 6 = 6.3 seconds, of which 6 are at full
    // strength. The fade out brings the whole to 6.6.
    co_await Seconds(fadeTime + showTime);
    StartTween({.from = 1, .to = 0, .time = fadeTime, .ease = Ease::Linear}, &SavingFailureNotice::Fade,
               {this, &SavingFailureNotice::Vanish});
}

void SavingFailureNotice::Fade(float alpha) {
    notice->alpha = alpha;
}

void SavingFailureNotice::Vanish() {
    Owner().Destroy();
}

}  // namespace gridlash
