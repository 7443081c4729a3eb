#pragma once

#include "Tools/ScreenTour/Hands.h"

namespace Velmora::Tools {

/// Keeps a match going with the tour's device: takes restarts, runs at goal and shoots, or chases the ball.
class CasualPlayer {
public:
    explicit CasualPlayer(Hands& hands) : hands(hands) {}

    /// Call it before every frame of play.
    void Update();

private:
    void RunTowards(Vector3 offset);

    Hands& hands;
    float nextLook = 0;
    int looks = 0;
};

} // namespace Velmora::Tools
