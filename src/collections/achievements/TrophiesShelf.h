#pragma once

#include "collections/achievements/TrophyButton.h"

namespace gridlash {

/// A shelf whose trophies appear from left to right as they are put on it.
class TrophiesShelf : public Component {
public:
    static constexpr int capacity = 4;

    static void Describe(Type<TrophiesShelf>& type);

    TrophyButton& CreateButton(const AchievementDefinition& definition, const AchievementSaveData& data);
    bool IsFull() const { return nextButtonIndex >= capacity; }

private:
    void OnCreate() override;

    std::vector<TrophyButton*> buttons;
    int nextButtonIndex = 0;
};

}  // namespace gridlash
