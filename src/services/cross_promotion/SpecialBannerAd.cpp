/*
 * Downloads one banner picture and keeps it on an object that outlives scene changes. When the
 * picture arrives, and again at each scene change, TryShowAd looks through the scene's roots for a
 * slot and hands it the picture and the address. BannerAds is the slot's side, which opens that
 * address when pressed.
 */
#include "services/cross_promotion/SpecialBannerAd.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/http/LittleHttpNetworkRequester.h"
#include "services/http/ServerLink.h"

namespace gridlash {
namespace {

constexpr auto slotName = "UI_BannerAd";
constexpr float slotHeight = 460;

}  // namespace

void SpecialBannerAd::Describe(Type<SpecialBannerAd>& type) {
    type.State("jsonForAd", &SpecialBannerAd::jsonForAd);
    type.State("readyToShow", &SpecialBannerAd::readyToShow);
    type.Operation("TryShowAd", &SpecialBannerAd::TryShowAd);
}

void SpecialBannerAd::OnCreate() {
    Owner().KeepAcrossScenes();
    Scene::ActiveSceneChanged.Add({this, [this](const std::string&) { TryShowAd(); }});
}

void SpecialBannerAd::SetAdJson(const AdJson& advert) {
    jsonForAd = advert;
    LittleHttpNetworkRequester::instance()->DownloadSprite(
        {.address = advert.AdImagePath, .sender = {this, *this}});
}

void SpecialBannerAd::OnMessageReceived(const LittleResponse& response) {
    // A failed download is not tried again: the banner is gone for the rest of the run.
    if (!response.result) return Owner().Destroy();
    adSprite = response.sprite;
    readyToShow = true;
    TryShowAd();
}

void SpecialBannerAd::TryShowAd() {
    // Scene changes may come before the picture does; OnMessageReceived makes up for them by
    // calling this once it has arrived.
    if (!readyToShow) return;
    for (const Object* root : Scene::Roots()) {
        Object* slot = root->FindDescendant(slotName);
        if (!slot) continue;
        slot->SetActive(true);
        BannerAds& banner = slot->Require<BannerAds>();
        banner.SetSprite(adSprite);
        banner.SetUrl(jsonForAd.AdUrl);
        // The first slot found is the only one filled.
        return;
    }
}

void BannerAds::Describe(Type<BannerAds>& type) {
    type.Needs<Image>();
    type.Needs<Button>();
    type.State("AdAddress", &BannerAds::AdAddress);
    type.State("visible", &BannerAds::visible);
    type.Operation("SetSprite", &BannerAds::SetSprite);
    type.Operation("SetUrl", &BannerAds::SetUrl);
    type.Operation("OnButtonPressed", &BannerAds::OnButtonPressed);
}

void BannerAds::OnCreate() {
    Require<Button>().Clicked.Add({this, &BannerAds::OnButtonPressed});
}

void BannerAds::SetSprite(const Sprite& sprite) {
    Image& image = Require<Image>();
    image.sprite = sprite;
    // White leaves the sprite's own colours untinted, whatever colour the empty slot had.
    image.color = Color::White();
    image.GetRect().SetHeight(slotHeight);
    visible = true;
}

void BannerAds::OnButtonPressed() const {
    // A press on a slot that has no picture yet does nothing.
    if (visible) OpenServerLink(AdAddress);
}

}  // namespace gridlash
