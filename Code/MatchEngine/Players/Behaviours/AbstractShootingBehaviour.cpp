/*
 * Holds the steps that shots share. TakeAim stores the aim that SquareUp and ShotVelocity then
 * read, so it has to succeed before either of them is used. CanShoot needs no aim and can be asked
 * beforehand.
 */
#include "Code/MatchEngine/Players/Behaviours/AbstractShootingBehaviour.h"

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

// Plain distances in metres, despite their names.
constexpr float MIN_Z_DISTANCE_SQR_TO_ANGLE_CHECK = 4;
constexpr float MAX_X_DISTANCE_SQR_TO_ANGLE_CHECK = 6;
constexpr float MAX_ANGLE = 80;

} // namespace

bool AbstractShootingBehaviour::CanShoot() const {
    const Vector3 offset = glm::abs(Player()->Position() - targetGoalNet->Position());
    const bool isBesideTheGoal =
        offset.z > MIN_Z_DISTANCE_SQR_TO_ANGLE_CHECK && offset.x <= MAX_X_DISTANCE_SQR_TO_ANGLE_CHECK;
    // With the nearer post 6 m to the side and 1 m ahead the angle is about 81 degrees, so he may
    // not shoot; with it 2 m ahead it is about 72, and he may.
    if (isBesideTheGoal && AngleToGoal(*targetGoalNet) > MAX_ANGLE) {
        Log::Info("Cannot shoot.");
        return false;
    }
    return true;
}

float AbstractShootingBehaviour::AngleToGoal(const GoalNet& goal) const {
    const auto angleTo = [this](const SceneObject& post) {
        return Angle(Player()->GoalDirection(), post.Position() - Player()->Position());
    };
    return std::min(angleTo(*goal.leftLimit), angleTo(*goal.rightLimit));
}

bool AbstractShootingBehaviour::TakeAim() {
    aim = ShotAim::Take(*Player(), *targetGoalNet, opponents);
    return aim.IsTaken();
}

bool AbstractShootingBehaviour::SquareUp() const {
    Player()->CurrentAct = Acts::Shoot;
    return aim.SquareUp(*Player(), deltaTime);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
