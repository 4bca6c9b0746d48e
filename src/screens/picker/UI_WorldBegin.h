#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/core/BackManager.h"

namespace gridlash {

/// A card that introduces a world of the Standard mode. It holds the back key while it is shown.
class UI_WorldBegin : public Component, public IBackAction {
public:
    static void Describe(Type<UI_WorldBegin>& type);

    void InitializePanel(int worldId);
    void OnBackAction() override {}

private:
    void OnCreate() override { BackManager::instance()->RegisterObject(this); }
    void OnStart() override;

    Handle<Image> worldImage;
    std::vector<Sprite> worldImages;
    Handle<Label> worldIdText;
    Handle<Label> worldNameText;
};

/// Swings that card in, lights it up and fades its texts in.
class WorldBeginAnimation : public Component {
public:
    static void Describe(Type<WorldBeginAnimation>& type);

private:
    void OnStart() override;
    void Run(void (WorldBeginAnimation::*step)(float), float time, float delay);
    void EntryStep(float progress);
    void LightStep(float progress);
    void TextStep(float progress);

    Handle<RectTransform> generalImage;
    float generalAnimationTime = 1;
    Handle<Image> backgroundImage;
    Color backgroundStartColor = Color::Black();
    Color backgroundEndColor;
    Handle<Image> gridImage;
    Color gridStartColor = Color::Black();
    Color gridEndColor;
    float lightAnimationTime = 1;
    float lightDelay = 0.5f;
    std::vector<Handle<Label>> texts;
    float textAnimationTime = 0.5f;
    float textAnimationDelay = 1;
    Vec2 startPosition{0};
    Vec2 destination{0};
};

/// Lowers a part of that card for a notch.
class WorldBeginNotchAdjustment : public Component {
    void OnCreate() override;
};

}  // namespace gridlash
