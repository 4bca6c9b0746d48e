#pragma once

namespace gridlash {

/// The player's privacy consent, without which no adverts run.
namespace RODO {

/// Starts the adverts if consent is stored, and asks for it otherwise.
void TryOpenRODOPanel();

/// Until it is, nothing may go to an advert or analytics server and no advert may be shown.
bool IsConsentStored();

}  // namespace RODO

/// A panel whose animator tells it when its closing animation is over.
class IOnEndAnimation {
public:
    virtual void OnEndAnimation() = 0;

protected:
    virtual ~IOnEndAnimation() = default;
};

}  // namespace gridlash
