#pragma once

#include <memory>

#include "Code/Database/PlayerEntry.h"
#include "Code/MatchEngine/Forward.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine {

/// A footballer as one match knows him: his place, his number and his skills after the skill curves.
class MatchPlayer {
public:
    static constexpr float FullSkill = 100;

    MatchPlayer(int number, std::shared_ptr<PlayerEntry> player, Velmora::Positions position);

    std::shared_ptr<PlayerEntry> Player;
    Velmora::Positions Position;
    int Number; ///< The formation slot + 1; 0 for an official.

    /// Works out the skills from the record.
    void Setup();
    static int ModifySkill(int skill, const AnimationCurve& curve);

    // The skills, 0..100.
    int ActualStrength() const { return strength; }
    int ActualAcceleration() const { return acceleration; }
    int ActualTopSpeed() const { return topSpeed; }
    int ActualDribbleSpeed() const { return dribbleSpeed; }
    int ActualPassing() const { return passing; }
    int ActualLongBall() const { return longBall; }
    int ActualAgility() const { return agility; }
    int ActualShooting() const { return shooting; }
    int ActualShootPower() const { return shootPower; }
    int ActualPositioning() const { return positioning; }
    int ActualReaction() const { return reaction; }
    int ActualBallControl() const { return ballControl; }
    int ActualTackling() const { return tackling; }
    int ActualBallKeeping() const { return ballKeeping; }
    int ActualJump() const { return jump; }

    // Skills scaled by the engine settings.
    float GetStrength() const;
    float GetAcceleration() const;
    float GetTopSpeed() const;
    float GetDribbleSpeed() const;
    float GetAgility() const;
    float GetShooting() const;
    float GetLongBall() const;
    /// The share of his speed that he keeps with the ball at his feet.
    float GetDribbleSpeedModifier() const;

private:
    int strength = 0;
    int acceleration = 0;
    int topSpeed = 0;
    int dribbleSpeed = 0;
    int passing = 0;
    int longBall = 0;
    int agility = 0;
    int shooting = 0;
    int shootPower = 0;
    int positioning = 0;
    int reaction = 0;
    int ballControl = 0;
    int tackling = 0;
    int ballKeeping = 0;
    int jump = 0;
};

} // namespace Velmora::MatchEngine
