#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"

namespace gridlash {

/// The card shown in place of a full-screen advert. It runs for a few seconds, like a short video, unless
/// its button or the back key closes it first.
class PlaceholderAdvert : public Component {
public:
    static void Describe(Type<PlaceholderAdvert>& type);

    void Close() { closed = true; }

    bool WasWatched() const { return secondsShown >= runningSeconds; }
    bool IsOver() const { return closed || WasWatched(); }

private:
    void OnFrame() override;

    float runningSeconds = 4;
    Handle<Slider> progress;
    float secondsShown = 0;
    bool closed = false;
};

}  // namespace gridlash
