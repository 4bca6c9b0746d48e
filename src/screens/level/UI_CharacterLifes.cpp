/*
 * Shows lives as hearts that are switched off when used but stay in the list until the next
 * SetHeartsCount. No separate counter exists: LifesLeft counts the hearts whose flag is still
 * unset.
 */
#include "screens/level/UI_CharacterLifes.h"

#include <algorithm>

namespace gridlash {

void UI_Heart::Describe(Type<UI_Heart>& type) {
    type.Needs<Image>();
    type.State("IsUsed", &UI_Heart::IsUsed);
}

void UI_Heart::Use() {
    Require<Image>().SetEnabled(false);
    used = true;
}

void UI_CharacterLifes::Describe(Type<UI_CharacterLifes>& type) {
    type.Required("lifePrefab", &UI_CharacterLifes::lifePrefab);
    type.Field("lifesListTransform", &UI_CharacterLifes::lifesListTransform);
    type.State("LifesLeft", &UI_CharacterLifes::LifesLeft);
    type.Operation("SetHeartsCount", &UI_CharacterLifes::SetHeartsCount);
    type.Operation("UseHeart", &UI_CharacterLifes::UseHeart);
}

// Starts over with unused hearts; a count of zero or less leaves the row empty.
void UI_CharacterLifes::SetHeartsCount(int count) {
    for (const UI_Heart* heart : hearts) heart->Owner().Destroy();
    hearts.clear();
    for (int made = 0; made < count; ++made)
        hearts.emplace_back(&lifePrefab.Create<UI_Heart>({lifesListTransform}));
}

void UI_CharacterLifes::UseHeart() {
    // The reverse search uses hearts up from the end, and does nothing once none is left.
    const auto last =
        std::find_if(hearts.rbegin(), hearts.rend(), [](const UI_Heart* heart) { return !heart->IsUsed(); });
    if (last != hearts.rend()) (*last)->Use();
}

int UI_CharacterLifes::LifesLeft() const {
    return static_cast<int>(std::ranges::count(hearts, false, &UI_Heart::IsUsed));
}

}  // namespace gridlash
