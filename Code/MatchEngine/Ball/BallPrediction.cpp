/*
 * Estimates where a given player should run to meet the ball, using tuned formulas instead of
 * simulating the flight. Predicter leads the ball from the ground below it along its heading, and
 * hands over to CrossModePredicter while a cross is in the air. That one shifts the expected
 * landing point along the heading instead. Neither changes the ball, and both fall back to their
 * starting point when the result is not finite.
 */
#include "Code/MatchEngine/Ball/Ball.h"

#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPrediction.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallDropPredictionForCrosses.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Balls {

namespace {

float BodyHeight(const PlayerBase& player) {
    return player.PlayerController->BodyCollider().height;
}

/// The formulas raise tuned values to tuned powers, which can leave the numbers.
Vector3 FiniteOr(Vector3 point, Vector3 fallback) {
    return IsFinite(point) ? point : fallback;
}

} // namespace

Vector3 Ball::Predicter(const PlayerBase& requester, float relaxation) const {
    if (m_isOnCrossMode)
        return CrossModePredicter(requester);

    const auto& predictionSettings = *EngineOptions_BallDropPrediction::Current();
    const Vector3 ground = Flat(Position());
    // Scales the vertical part too, so the relaxation also affects the flight term further down.
    const Vector3 velocity = Velocity() * predictionSettings.RelaxationToVelocityCurve.Evaluate(relaxation);
    const Vector3 heading = Normalized(Flat(velocity));
    // A ball that is still, or moves only up or down, has no heading to lead along.
    if (IsZero(heading))
        return ground;

    const Vector3 toRequester = requester.Position() - ground;
    const float speed = Length(velocity);
    const float distance = Length(toRequester);
    // Grows with the player's angle off the ball's line. Straight ahead the angle is 0, and with a
    // positive power the lead vanishes, so the player comes to the ball.
    const float offLine =
        std::pow(distance * speed * Angle(velocity, toRequester), predictionSettings.BallPrediction_Angle_Pow) *
        predictionSettings.BallPrediction_Angle_Mod *
        predictionSettings.BallPrediction_Angle_Effect_DistanceCurve.Evaluate(distance);
    const float pace = (std::pow(speed, predictionSettings.BallPrediction_Velocity_Pow) +
                        speed * distance * predictionSettings.BallPrediction_Velocity_Per_Distance_Mod) *
                       predictionSettings.BallPrediction_Velocity_Mod;
    const Vector3 lead = heading * pace * offLine;

    // A ball in the air must be met farther on, and less so by a tall player.
    const float flight = std::pow(std::abs(velocity.y) * Length(lead), predictionSettings.BallPrediction_Velocity_YPow);
    // With settings of 2 and 1, a body of 1.8 leaves 0.2 and one of 2.1 leaves nothing; the floor
    // stops a tall player from being sent backward.
    const float outOfReach =
        std::max(0.0F, predictionSettings.BallPrediction_Velocity_YMod -
                           BodyHeight(requester) * predictionSettings.BallPrediction_Velocity_Height_Mod_As_Minus);
    return FiniteOr(ground + lead + Normalized(lead) * flight * outOfReach, ground);
}

Vector3 Ball::CrossModePredicter(const PlayerBase& requester) const {
    const auto& options = *EngineOptions_BallDropPredictionForCrosses::Current();
    const Vector3 heading = Normalized(Velocity());
    const Vector3 toRequester = requester.Position() - crossTarget;
    const float distance = Length(toRequester);

    // The same angle counts for more or less with distance, as the power decides.
    const float detour = Angle(heading, toRequester) * std::pow(distance, options.DistToAngle_Pow);
    const float offLine = options.Angle_Mod * std::pow(detour, options.Angle_Pow);
    const float reach = BodyHeight(requester) * options.Velocity_Height_Mod_As_Minus;
    const float loft = std::pow(crossHeight, options.CrossHeight_Pow) * options.CrossHeight_Mod;
    const float lateness = std::pow(distance, options.DistanceToBallPow) * options.DistanceToBallMod;
    // The added 1 avoids dividing by zero for a standing player. One running at 4 m/s gets a fifth
    // of the standing value.
    const float slowness =
        options.PlayerVelocityDivider / (Length(requester.Velocity()) + 1) * options.PlayerVelocityMul;
    // Reach is subtracted, so a taller player meets the cross earlier. Slowness scales only the
    // off-line part, and means nothing to a player already on the line.
    return FiniteOr(crossTarget + heading * (offLine - reach + loft + lateness + offLine * slowness), crossTarget);
}

} // namespace Velmora::MatchEngine::Balls
