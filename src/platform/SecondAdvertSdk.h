#pragma once

/// An advert network that only has to be started; its adverts come through the mediation service.
namespace gridlash::SecondAdvertSdk {

void Initialize();

}  // namespace gridlash::SecondAdvertSdk
