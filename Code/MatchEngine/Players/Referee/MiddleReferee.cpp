/*
 * Keeps the referee 20 units from the ball on the line to the centre, then shifts him 10 along z
 * towards the ball's own touchline. FollowPlay can end the step before any movement.
 */
#include "Code/MatchEngine/Players/Referee/MiddleReferee.h"

#include "Code/MatchEngine/Ball/Ball.h"

namespace Velmora::MatchEngine::Players::Referee {

namespace {
constexpr float REFEREE_BALL_DISTANCE = 20;
constexpr float HORIZONTAL_DISTANCE_BY_BALL_Z_POSITION = 10;
} // namespace

void MiddleReferee::RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                                  float /*homeTeamOffSideLine*/, float /*awayTeamOffSideLine*/, const Ball& ball) {
    if (!FollowPlay(matchStatus, deltaTime))
        return;

    const Vector3 ballPosition = ball.Position();
    const Vector3 centre(fieldEndX / 2, 0, fieldEndY / 2);
    // On a 100 by 60 field the centre is (50, 0, 30). A ball at (90, 0, 60) gives the direction
    // (-0.8, 0, -0.6), so the target is (74, 0, 48), and (74, 0, 58) after the z shift.
    Vector3 target = ballPosition + Normalized(centre - ballPosition) * REFEREE_BALL_DISTANCE;
    target.z += Sign(ballPosition.z - centre.z) * HORIZONTAL_DISTANCE_BY_BALL_Z_POSITION;

    MoveTo(deltaTime, target, false, MovementType::Normal);
    FocusToBall(deltaTime, ball);
}

} // namespace Velmora::MatchEngine::Players::Referee
