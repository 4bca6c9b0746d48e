/*
 * Plays the part of an advert service with cards made from local prefabs. A placement is created,
 * loaded by StartAutoReload and then either shown over the held game by Show or, for a banner,
 * kept on the screen while it is both loaded and attached. Waits run as routines, and the answers
 * go by name to an operation on the listener object given to Initialize.
 */
#include "platform/AdvertMediation.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Journal.h"
#include "platform/PlaceholderAdvert.h"
#include "platform/Settings.h"

namespace gridlash {
namespace {

constexpr float loadSeconds = 0.5f;
constexpr auto interstitialCard = "Prefabs/UI/Adverts/Interstitial";
constexpr auto rewardedCard = "Prefabs/UI/Adverts/Rewarded";
constexpr auto bannerCard = "Prefabs/UI/Adverts/Banner";

void RecordConfiguration(std::string_view call, const MediationConfiguration& configuration) {
    Journal::Record("advert-service", fmt::format("{} consent={} required={} geolocation={} shake={}", call,
                                                  configuration.consentGiven, configuration.consentRequired,
                                                  configuration.useGeolocation, configuration.debugShake));
}

}  // namespace

void AdvertMediation::Initialize(std::string listenerObjectName,
                                 const MediationConfiguration& configuration) {
    listenerName = std::move(listenerObjectName);
    RecordConfiguration("initialize", configuration);
}

void AdvertMediation::Reconfigure(const MediationConfiguration& configuration) {
    RecordConfiguration("reconfigure", configuration);
}

std::string AdvertMediation::Version() const {
    return "local 1.0";
}

void AdvertMediation::CreatePlacement(const std::string& name, AdvertKind kind) {
    placements[name].kind = kind;
}

void AdvertMediation::StartAutoReload(const std::string& name) {
    // With any other setting nothing is ever loaded, so HasAdvert stays false and Show does
    // nothing.
    if (Settings::Get("adverts") == "placeholder") StartRoutine(Load(name));
}

// Takes the name by value because the routine outlives the call that started it. The placement
// must exist, as at throws for an unknown name.
Routine AdvertMediation::Load(std::string name) {
    co_await RealSeconds(loadSeconds);
    Placement& placement = placements.at(name);
    placement.loaded = true;
    if (placement.kind == AdvertKind::Banner) RefreshBanner(placement);
}

bool AdvertMediation::HasAdvert(const std::string& name) const {
    const auto placement = placements.find(name);
    return placement != placements.end() && placement->second.loaded;
}

void AdvertMediation::Show(const std::string& name) {
    if (HasAdvert(name) && !holdingGame) StartRoutine(HoldGameForAdvert(name));
}

Routine AdvertMediation::HoldGameForAdvert(std::string name) {
    Placement& placement = placements.at(name);
    const bool rewarded = placement.kind == AdvertKind::RewardedVideo;
    // Spent at once: HasAdvert answers false until the Load below has finished.
    placement.loaded = false;
    Journal::Record("advert", fmt::format("show {}", name));

    const float timeScale = Time::Scale();
    Time::SetScale(0);
    // Set before the first wait, so a Show for another placement is turned away while this one is
    // up.
    holdingGame = true;

    const Handle card =
        &Template(rewarded ? rewardedCard : interstitialCard).Create<PlaceholderAdvert>({&Owner()});
    co_await ComeOncePrepared(&card->Owner());
    co_await Until([&card] { return card->IsOver(); });
    const bool earned = rewarded && card->WasWatched();
    card->Owner().Destroy();
    // The key press that closed the advert must be over before the game goes on.
    co_await NextFrame();

    holdingGame = false;
    Time::SetScale(timeScale);
    Journal::Record("advert", fmt::format("close {}", name));
    StartRoutine(Load(name));
    // The game is released before the listener is told, so its callbacks find the time scale
    // restored. A rewarded advert that WasWatched confirms gives OnUserEarnedIncentive first and
    // then OnResumeAfterAd; others give only the latter.
    if (earned) Tell("OnUserEarnedIncentive", name);
    Tell("OnResumeAfterAd", name);
}

void AdvertMediation::SetAlignment(const std::string& name, BannerAlignment alignment) {
    // Read only when RefreshBanner makes a view, so set it before the banner appears.
    placements.at(name).alignment = alignment;
}

void AdvertMediation::SetAttached(const std::string& name, bool attached) {
    const auto banner = placements.find(name);
    if (banner == placements.end()) return;
    banner->second.attached = attached;
    RefreshBanner(banner->second);
}

void AdvertMediation::RefreshBanner(Placement& banner) {
    const bool visible = banner.loaded && banner.attached;
    // Loading and attaching may come in either order; this leaves the view alone unless it has to
    // appear or go.
    if (visible == (banner.view != nullptr)) return;
    Journal::Record("advert", visible ? "show banner" : "hide banner");
    if (!visible) return std::exchange(banner.view, nullptr)->Destroy();

    banner.view = &Template(bannerCard).Create({&Owner()});
    const bool atBottom = banner.alignment == BannerAlignment::BottomCenter;
    auto& strip = banner.view->FindChild("Strip")->Require<RectTransform>();
    strip.SetAnchors(Anchors::Of(atBottom ? Anchor::Bottom : Anchor::Top));
    strip.SetPivot({0.5f, atBottom ? 0 : 1});
    StartRoutine(ComeOncePrepared(banner.view));
}

Routine AdvertMediation::ComeOncePrepared(Handle<Object> card) {
    TasksDone prepared(Canvas::PrepareToShow(*card));
    if (prepared.await_ready()) co_return;
    card->SetActive(false);
    co_await prepared;
    // The banner may have been destroyed during the wait, for example by detaching it, so the
    // handle is tested again.
    if (card) card->SetActive(true);
}

void AdvertMediation::Tell(std::string_view operation, std::string placementName) const {
    const Object* listener = Scene::FindNamed(listenerName);
    if (!listener) return;
    for (const auto& component : listener->Components()) {
        // The first component with such an operation gets the call and the search ends there.
        if (const BoundOperation callback = component->FindOperation(operation))
            return callback.Call(&placementName);
    }
}

}  // namespace gridlash
