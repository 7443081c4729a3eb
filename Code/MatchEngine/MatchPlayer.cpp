/*
 * Derives a player's match skills from his database record. Setup bends each raw value through a
 * skill curve once and stores it, while the getters multiply by the engine settings on every call.
 * A changed setting therefore counts at once, but a changed record or curve needs another Setup.
 */
#include "Code/MatchEngine/MatchPlayer.h"

#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/PlayerSkillCurves.h"

namespace Velmora::MatchEngine {

namespace {

/// The share of his speed that the worst dribbler keeps.
constexpr float SlowestDribble = 0.75F;

} // namespace

MatchPlayer::MatchPlayer(int number, std::shared_ptr<PlayerEntry> player, Velmora::Positions position)
    : Player(std::move(player)), Position(position), Number(number) {
    // Reads the Player member, as the parameter has been moved from; the record must not be null.
    Setup();
}

// Starts from the record each time, so repeated calls do not apply a curve twice. Some skills
// share a curve, such as long balls with passing and ball keeping with tackling.
void MatchPlayer::Setup() {
    const PlayerSkillCurves& curves = *PlayerSkillCurves::Current();
    strength = ModifySkill(Player->strength, curves.StrengthCurve);
    acceleration = ModifySkill(Player->acceleration, curves.SpeedCurve);
    topSpeed = ModifySkill(Player->topSpeed, curves.SpeedCurve);
    dribbleSpeed = ModifySkill(Player->dribbleSpeed, curves.DribbleSpeedCurve);
    passing = ModifySkill(Player->passing, curves.PassingCurve);
    longBall = ModifySkill(Player->longBall, curves.PassingCurve);
    agility = ModifySkill(Player->agility, curves.AgilityCurve);
    shooting = ModifySkill(Player->shooting, curves.ShootingCurve);
    shootPower = ModifySkill(Player->shootPower, curves.ShootingCurve);
    positioning = ModifySkill(Player->positioning, curves.PositioningCurve);
    reaction = ModifySkill(Player->reaction, curves.ReactionCurve);
    ballControl = ModifySkill(Player->ballControl, curves.BallControlCurve);
    tackling = ModifySkill(Player->tackling, curves.TacklingCurve);
    ballKeeping = ModifySkill(Player->ballKeeping, curves.TacklingCurve);
    jump = ModifySkill(Player->jump, curves.JumpingCurve);
}

// The curve works on 0..1. A skill of 80 is looked up at 0.8, and an answer of 0.9 is stored as
// 90. The result is not clamped, so the curve must stay within range.
int MatchPlayer::ModifySkill(int skill, const AnimationCurve& curve) {
    return RoundToInt(curve.Evaluate(static_cast<float>(skill) / FullSkill) * FullSkill);
}

float MatchPlayer::GetStrength() const {
    return static_cast<float>(strength) * EngineSettings::Current()->StrengthModifier;
}

float MatchPlayer::GetAcceleration() const {
    return static_cast<float>(acceleration) * EngineSettings::Current()->AccerelationModifier;
}

float MatchPlayer::GetTopSpeed() const {
    return static_cast<float>(topSpeed) * EngineSettings::Current()->TopSpeedModifier;
}

float MatchPlayer::GetDribbleSpeed() const {
    return static_cast<float>(dribbleSpeed) * EngineSettings::Current()->DribbleModifier;
}

float MatchPlayer::GetAgility() const {
    return static_cast<float>(agility) * EngineSettings::Current()->AgilityModifier;
}

float MatchPlayer::GetShooting() const {
    return static_cast<float>(shooting) * EngineSettings::Current()->ShootingModifier;
}

// Shares the passing modifier, just as it shares the passing curve.
float MatchPlayer::GetLongBall() const {
    return static_cast<float>(longBall) * EngineSettings::Current()->PassingModifier;
}

// Maps 0 to 0.75, 50 to 0.875 and 100 to 1. The skill is already scaled by DribbleModifier, so a
// modifier above 1 can lift the share past 1.
float MatchPlayer::GetDribbleSpeedModifier() const {
    return GetDribbleSpeed() / FullSkill * (1 - SlowestDribble) + SlowestDribble;
}

} // namespace Velmora::MatchEngine
