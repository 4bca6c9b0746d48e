#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace gridlash {

/// One life in the row of hearts.
class UI_Heart : public Component {
public:
    static void Describe(Type<UI_Heart>& type);

    void Use();
    bool IsUsed() const { return used; }

private:
    bool used = false;
};

/// The player's lives as a row of hearts.
class UI_CharacterLifes : public Component {
public:
    static void Describe(Type<UI_CharacterLifes>& type);

    void SetHeartsCount(int count);
    void UseHeart();
    int LifesLeft() const;

private:
    Template lifePrefab;
    Handle<Object> lifesListTransform;
    std::vector<Handle<UI_Heart>> hearts;
};

}  // namespace gridlash
