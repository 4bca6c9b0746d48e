#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace gridlash {

enum class AdvertKind { Interstitial, RewardedVideo, Banner };

enum class BannerAlignment { TopCenter, BottomCenter };

struct MediationConfiguration {
    bool consentGiven = false;
    bool consentRequired = false;
    bool useGeolocation = false;
    bool debugShake = false;
};

/// The advert-mediation service. The desktop's shows local placeholders, or nothing when the "adverts"
/// setting is "none". It answers through the operations `OnUserEarnedIncentive` and `OnResumeAfterAd` of a
/// named object, with the placement's name.
class AdvertMediation : public Component {
public:
    /// While a full-screen advert is up, game time stands still and the game should take no keys.
    static bool IsHoldingGame() { return holdingGame; }

    void Initialize(std::string listenerObjectName, const MediationConfiguration& configuration);
    void Reconfigure(const MediationConfiguration& configuration);
    std::string Version() const;

    void CreatePlacement(const std::string& name, AdvertKind kind);
    /// Loads an advert now, and another after each showing.
    void StartAutoReload(const std::string& name);
    bool HasAdvert(const std::string& name) const;

    /// Does nothing without an advert, or while another is up.
    void Show(const std::string& name);

    void SetAlignment(const std::string& name, BannerAlignment alignment);
    /// An attached banner appears as soon as it has loaded.
    void SetAttached(const std::string& name, bool attached);

private:
    struct Placement {
        AdvertKind kind = AdvertKind::Interstitial;
        BannerAlignment alignment = BannerAlignment::TopCenter;
        bool loaded = false;
        bool attached = false;
        Handle<Object> view;
    };

    Routine Load(std::string name);
    Routine HoldGameForAdvert(std::string name);
    /// A card on the screen comes once the workers have made its pictures, as a real advert comes once it has
    /// arrived, rather than have them made in its first frame.
    static Routine ComeOncePrepared(Handle<Object> card);
    void RefreshBanner(Placement& banner);
    void Tell(std::string_view operation, std::string placementName) const;

    static inline bool holdingGame = false;
    std::string listenerName;
    std::map<std::string, Placement> placements;
};

}  // namespace gridlash
