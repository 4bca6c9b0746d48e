#include "services/analytics/SocialAnalyticsController.h"

#include "platform/AnalyticsServices.h"
#include "platform/Device.h"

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
    ReportActivation();
}

void SocialAnalyticsController::OnPauseChanged(bool paused) {
    if (!paused) ReportActivation();
}

}  // namespace gridlash
