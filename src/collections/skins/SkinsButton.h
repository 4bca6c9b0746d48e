#pragma once

#include "collections/skins/SkinData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

namespace gridlash {

/// Opens the wardrobe from a level, and gets out of the way once the player starts to aim.
/// A UI_SquishingTransform beside it makes it wobble.
class SkinsButton : public Component {
public:
    static void Describe(Type<SkinsButton>& type);

    void OnButtonPressed();
    void ShakeButton();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnSkinUnlocked(const SkinData&) { RefreshCounter(); }
    void RefreshCounter();
    void SlideAway();
    void HidingTween(float x) { buttonTransform->SetAnchoredX(x); }

    Handle<RectTransform> buttonTransform;
    Template skinsMenuPrefab;
    Handle<Label> SkinsCountText;
    bool hiddenInLevel = false;
};

/// Opens the wardrobe from the main menu, in the layout that suits the screen.
class SkinsButtonMainMenu : public Component {
public:
    static void Describe(Type<SkinsButtonMainMenu>& type);

    void OnSkinsButtonPressed();

    /// The menu shows no count at present.
    void SetSkinsCounter() {}

private:
    Handle<Label> skinsCount;
};

}  // namespace gridlash
