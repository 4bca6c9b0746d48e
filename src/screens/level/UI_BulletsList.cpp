/*
 * Keeps one count of ordinary shots and one of gold shots, and a row of icons that follows them.
 * InitializeBulletSprites has to come first: it sets both counts, rebuilds the row and takes the
 * base gap from the layout. UseBullet then lowers a count and trims the row from its end. The gap
 * is worked out from the shots left, not from the icons in the row.
 */
#include "screens/level/UI_BulletsList.h"

#include <algorithm>

namespace gridlash {

void UI_Bullet::SetSprite(const Sprite& picture) {
    bulletImage->sprite = picture;
    bulletImage->SetNativeSize();
}

void UI_BulletsList::Describe(Type<UI_BulletsList>& type) {
    type.Required("bulletPrefab", &UI_BulletsList::bulletPrefab);
    type.Field("bulletsListTransform", &UI_BulletsList::bulletsListTransform);
    type.Required("layoutGroup", &UI_BulletsList::layoutGroup);
    type.Field("unmodifiedNumber", &UI_BulletsList::unmodifiedNumber);
    type.Field("startingSpacing", &UI_BulletsList::startingSpacing);
    type.Field("spacingPerExceed", &UI_BulletsList::spacingPerExceed);
    type.State("normalBullets", &UI_BulletsList::normalBullets);
    type.State("goldenBullets", &UI_BulletsList::goldenBullets);
    type.State("BulletsLeft", &UI_BulletsList::BulletsLeft);
    type.State("GoldBulletsLeft", &UI_BulletsList::GoldBulletsLeft);
    type.Operation("UseBullet", &UI_BulletsList::UseBullet);
}

void UI_BulletsList::InitializeBulletSprites(int allBullets, int goldBullets, const BulletSprites& sprites) {
    normalBullets = allBullets - goldBullets;
    goldenBullets = goldBullets;

    KeepIcons(0);
    // The cap holds for ordinary shots alone: 12 of them and no gold give 9 icons.
    const int icons = goldenBullets + std::min(maxBulletsIcons, normalBullets);
    for (int index = 0; index < icons; ++index) {
        auto& icon = bulletPrefab.Create<UI_Bullet>({bulletsListTransform});
        icon.SetSprite(index < normalBullets ? sprites.normalBulletSprite : sprites.goldBulletSprite);
        bulletsList.emplace_back(&icon);
    }
    // Has to be read before UpdateSpacing, which writes to the same layout field.
    startingSpacing = layoutGroup->spacing;
    UpdateSpacing();
}

void UI_BulletsList::UseBullet() {
    if (goldenBullets > 0) {
        --goldenBullets;
    } else if (normalBullets > 0) {
        --normalBullets;
    }
    // A row of 9 icons for 12 ordinary shots stays whole until the shot that leaves 8.
    if (BulletsLeft() >= maxBulletsIcons) return;
    KeepIcons(BulletsLeft());
    // With nothing on it, the plate behind the icons would shrink to a sliver.
    if (auto* plate = Owner().Get<Image>()) plate->SetEnabled(BulletsLeft() > 0);
    UpdateSpacing();
}

void UI_BulletsList::KeepIcons(int count) {
    while (!bulletsList.empty() && std::ssize(bulletsList) > count) {
        bulletsList.back()->Owner().Destroy();
        bulletsList.pop_back();
    }
}

void UI_BulletsList::UpdateSpacing() {
    // With the default values, 8 shots left are 2 too many, so the gap is 20 - 15 * 2 = -10 and
    // the icons overlap.
    const int excess = std::max(0, BulletsLeft() - unmodifiedNumber);
    layoutGroup->spacing = startingSpacing + spacingPerExceed * static_cast<float>(excess);
    // The backing fits itself to the icons, and would be a sliver without any.
    if (auto* backing = layoutGroup->Owner().Get<Image>()) backing->SetEnabled(!bulletsList.empty());
}

}  // namespace gridlash
