#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/levels/BulletSprites.h"

namespace gridlash {

/// One icon of the shots row.
class UI_Bullet : public Component {
public:
    static void Describe(Type<UI_Bullet>& type) { type.Needs<Image>(); }

    /// The icon takes the picture's size.
    void SetSprite(const Sprite& picture);

private:
    void OnCreate() override { bulletImage = &Require<Image>(); }

    Handle<Image> bulletImage;
};

/// Keeps count of the shots left and shows them as a row of icons, the gold ones last.
class UI_BulletsList : public Component {
public:
    static constexpr int maxBulletsIcons = 9;

    static void Describe(Type<UI_BulletsList>& type);

    void InitializeBulletSprites(int allBullets, int goldBullets, const BulletSprites& sprites);
    /// Gold shots go first.
    void UseBullet();

    int BulletsLeft() const { return normalBullets + goldenBullets; }
    int GoldBulletsLeft() const { return goldenBullets; }

private:
    void KeepIcons(int count);
    void UpdateSpacing();

    Template bulletPrefab;
    Handle<Object> bulletsListTransform;
    std::vector<Handle<UI_Bullet>> bulletsList;
    int normalBullets = 0;
    int goldenBullets = 0;
    Handle<HorizontalLayout> layoutGroup;
    /// Each shot beyond this many changes every gap by `spacingPerExceed`.
    int unmodifiedNumber = 6;
    float startingSpacing = 20;
    float spacingPerExceed = -15;
};

}  // namespace gridlash
