#include "screens/common/SavingFailureNotice.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SavedFiles.h"
#include "frame/language/LanguageController.h"

namespace gridlash {

void SavingFailureNotice::Describe(Type<SavingFailureNotice>& type) {
    type.Field("notice", &SavingFailureNotice::notice);
    type.Field("message", &SavingFailureNotice::message);
    type.Field("textKey", &SavingFailureNotice::textKey);
    type.Field("fadeTime", &SavingFailureNotice::fadeTime);
    type.Field("showTime", &SavingFailureNotice::showTime);
    type.State("launchOver", &SavingFailureNotice::launchOver);
}

void SavingFailureNotice::OnCreate() {
    Owner().KeepAcrossScenes();
    Scene::ActiveSceneChanged.Add({this, [this, launch = Scene::ActiveName()](const std::string& scene) {
                                       if (scene != launch) launchOver = true;
                                   }});
}

void SavingFailureNotice::OnStart() {
    StartRoutine(Tell());
}

Routine SavingFailureNotice::Tell() {
    co_await Until([this] { return launchOver && SavedFiles::IsFailing(); });
    message->text = LanguageController::instance()->GetStringWithNewLines(textKey);
    notice->Owner().SetActive(true);
    for (float shown = 0; shown < fadeTime; shown += Time::Delta()) {
        notice->alpha = shown / fadeTime;
        co_await NextFrame();
    }
    notice->alpha = 1;
    co_await Seconds(showTime);
    for (float left = fadeTime; left > 0; left -= Time::Delta()) {
        notice->alpha = left / fadeTime;
        co_await NextFrame();
    }
    Owner().Destroy();
}

}  // namespace gridlash
