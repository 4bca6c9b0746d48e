#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "frame/levels/GameMode.h"

namespace gridlash {

/// Shows the stars won in some modes, out of all that they offer.
class ModeStarsCounter : public Component {
public:
    static void Describe(Type<ModeStarsCounter>& type);

    /// Such as "55/120".
    static std::string Tally(const std::vector<GameMode>& modes);

private:
    /// Before the panel around it starts, which has what it shows prepared then.
    void OnCreate() override { Dress(); }
    void Dress() override { starsText->SetText(Tally(gameModesToSearch)); }

    Handle<Label> starsText;
    std::vector<GameMode> gameModesToSearch;
};

}  // namespace gridlash
