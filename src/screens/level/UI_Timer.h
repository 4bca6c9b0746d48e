#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// A countdown on a ring that empties and changes colour, and ticks through its last seconds.
class UI_Timer : public Component {
public:
    static void Describe(Type<UI_Timer>& type);

    void SetTimer(float seconds) { timeLeft = fullTime = seconds; }
    void StartTimer() { counting = true; }
    void StopTimer() { counting = false; }

private:
    void OnFrame() override;
    void ShowRing();
    void ShowSeconds();

    Handle<Image> circle;
    Handle<Label> timeText;
    Color circleFull;
    Color circleHalf;
    Color circleEmpty;
    float timeLeft = 0;
    float fullTime = 0;
    bool counting = false;
};

}  // namespace gridlash
