#pragma once

#include "engine/ui/RectTransform.h"

namespace gridlash {

/// Moves a rectangle down out of the notch's way; nothing happens on a screen without one.
void MoveBelowNotch(RectTransform& rect);

/// Lowers the level picker's top for a notch, and fills the gap above it.
class LevelPickerNotchAdjustment : public Component {
public:
    static void Describe(Type<LevelPickerNotchAdjustment>& type);

private:
    void OnCreate() override;

    Handle<Object> notchAdjustmentImage;
};

/// Lowers the main menu's logo for a notch.
class MainMenuLogoNotchAdjustment : public Component {
    void OnCreate() override;
};

/// Lowers the lives and the shots row for a notch, when asked to.
class GameRoomUINotchAdjustment : public Component {
public:
    static void Describe(Type<GameRoomUINotchAdjustment>& type);

    void AdjustGameRoomToNotch(Handle<RectTransform> bulletsUI);

private:
    Handle<RectTransform> characterLifesRectTransform;
    Handle<RectTransform> bulletsRectTransform;
};

}  // namespace gridlash
