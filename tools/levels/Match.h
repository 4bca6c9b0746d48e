#pragma once

#include <map>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Handle.h"
#include "frame/levels/LevelData.h"
#include "levels/Solution.h"

namespace gridlash {

class GameController;

/// One level being played through the pointer, and what has come of it so far.
class Match : public Tracked {
public:
    /// Opens the level and returns when it takes shots.
    Match(Driver& driver, const LevelId& id);
    ~Match();

    const LevelData& Level() const { return *level; }
    bool HasGrenades() const { return fullThrow > 0; }

    /// The part of the world that no button and no banner covers on any screen.
    Rect ClearArea() const;

    /// A finger position for a shot in that direction; `strength`, from 0 to 1, matters to a throw only.
    Vec2 Aim(float degrees, float strength = 1) const;
    Vec2 Turned(Vec2 target, float degrees) const;

    /// Does nothing once the match is decided.
    void Play(const Shot& shot);
    void Play(const Solution& solution);

    /// Runs until it is decided, or until the shots are gone and nothing has happened for a while.
    /// Returns the frames that took.
    int Settle();
    void Wait(double seconds) { driver.Wait(seconds); }
    void WaitForWinPanel();

    bool IsDecided() const;
    bool IsLost() const { return lost; }
    bool IsWon() const { return IsDecided() && !lost; }
    bool IsWonWithThreeStars() const;

    /// The enemies or the goals, whichever the level is about.
    int TargetsLeft() const;
    int StarsAwarded() const { return starsAwarded; }

    /// What has been knocked out, broken and switched, whatever the order.
    std::string Events() const;

    /// The first error that the game logged, if any.
    const std::string& LoggedError() const { return loggedError; }

private:
    void Listen();
    void Note(const std::string& event);

    Driver& driver;
    const LevelData* level = nullptr;
    Handle<GameController> controller;
    /// The finger position that aims nowhere: shots go in the direction from here to the finger.
    Vec2 aimOrigin{0};
    /// How far from there the finger is for the strongest throw; 0 for a ball.
    float fullThrow = 0;

    bool lost = false;
    int starsAwarded = 0;
    int quietFrames = 0;
    std::map<std::string, int> events;
    std::string loggedError;
};

}  // namespace gridlash
