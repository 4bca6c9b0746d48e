#pragma once

#include "engine/scene/Component.h"
#include "frame/core/Subject.h"

namespace gridlash {

/// The visible side of a `WatchV4VCAdButton`.
class IWatchAdButton : public Component {
public:
    virtual void UpdateVisible(bool visible) = 0;
    virtual Observable::Subject<>& OnButtonPressed() = 0;
};

}  // namespace gridlash
