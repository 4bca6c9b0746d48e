#include "services/analytics/SocialAnalyticsController.h"

#include "platform/AnalyticsServices.h"
#include "platform/Device.h"
#include "services/consent/RODO.h"

namespace gridlash {

namespace {

void ReportActivation() {
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
    } else {
        SocialNetwork::Initialize(SocialNetwork::ActivateApp);
    }
}

}  // namespace

void SocialAnalyticsController::OnCreate() {
    Device::PauseChanged.Add({this, &SocialAnalyticsController::OnPauseChanged});
    StartRoutine(ReportOnceConsented());
}

// An opening before the consent is not reported later: it is dropped, like any other event.
Routine SocialAnalyticsController::ReportOnceConsented() {
    co_await Until(RODO::IsConsentStored);
    ReportActivation();
}

void SocialAnalyticsController::OnPauseChanged(bool paused) {
    if (!paused && RODO::IsConsentStored()) ReportActivation();
}

}  // namespace gridlash
