#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "services/adverts/IWatchAdButton.h"

namespace gridlash {

/// The button that offers gems for a video. It is dimmed while there is none to show.
class UI_WatchAdButton : public IWatchAdButton {
public:
    static void Describe(Type<UI_WatchAdButton>& type);

    void UpdateVisible(bool visible) override;
    Observable::Subject<>& OnButtonPressed() override { return _onButtonPressed; }
    void WatchV4VCButtonPressed() { _onButtonPressed.Rise(); }

private:
    void OnStart() override;

    Observable::Subject<> _onButtonPressed;
    Handle<Button> _watchAdButton;
    Handle<CanvasGroup> canvasGroup;
    Handle<Label> gainText;
    /// The key of a text in which "{0}" stands for the number of gems.
    std::string onGainTextSection;
};

}  // namespace gridlash
