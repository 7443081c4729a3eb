#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Platform/Input/DeviceEvent.h"
#include "Tools/MatchSim/SimulatedUser.h"

namespace Velmora::Tools {

/// Plays as a decent person would: he runs at goal, passes when closed down, shoots from the area and hunts the ball
/// with the nearest man. He looks up five times a second, and knows only what the picture shows.
class BotUser final : public SimulatedUser {
public:
    void Update() override;

private:
    using PlayerBase = MatchEngine::PlayerBase;

    void TakeRestart(const PlayerBase& taker);
    void Attack(const PlayerBase& holder);
    void WinTheBall(const PlayerBase& player);
    bool SwitchIfBetterPlaced(const PlayerBase& player);

    void Kick(Control button, Vector3 direction);
    void HoldTackle(bool isHeld);

    float nextLook = 0;
    float nextSwitch = 0;
    bool holdsTackle = false;
};

} // namespace Velmora::Tools
