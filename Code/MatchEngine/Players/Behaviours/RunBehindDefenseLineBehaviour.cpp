/*
 * Sends a player without the ball on a sprint at goal from near the offside line. Direction and
 * ForceBehaviour are set at the start and held until his side loses the ball, he receives it or he
 * is offside.
 */
#include "Code/MatchEngine/Players/Behaviours/RunBehindDefenseLineBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float MIN_DISTANCE_TO_HOLDER = 30; // the holder must be nearer than this
constexpr float MIN_DISTANCE_TO_OFFSIDELINE_TO_RUN = 5;
constexpr float MAX_DISTANCE_TO_OFFSIDELINE_TO_RUN = 10;
constexpr float LOOK_AHEAD = 5;
constexpr float TEAMMATE_CLEARANCE = 5;

} // namespace

bool RunBehindDefenseLineBehaviour::Behave(bool isAlreadyActive) {
    if (!IsOurBall() || Player()->IsHoldingBall() || Player()->IsInOffside()) {
        ForceBehaviour = false;
        return false;
    }
    if (!isAlreadyActive) {
        if (!IsPlacedToRun())
            return false;
        // An offset of five metres, not a point: it is added to his current position on each call,
        // so the target keeps moving ahead of him.
        runDirection = Normalized(targetGoalNet->Position() - Player()->Position()) * LOOK_AHEAD;
        ForceBehaviour = true;
    }

    Player()->CurrentAct = Acts::RunningBehindTheDefenseLine;
    Vector3 point = Player()->Position() + runDirection;
    Player()->AvoidMarkers(teammates, point, TEAMMATE_CLEARANCE);
    Player()->MoveTo(deltaTime, point, true, MovementType::BestHeCanDo);
    return true;
}

// Needs a ball holder, whose position it reads.
bool RunBehindDefenseLineBehaviour::IsPlacedToRun() const {
    // Counts either side of the line. With the line at 80, x 72 passes at 8 metres, while 77 is
    // too near and 68 too far.
    const float toLine = std::abs(Player()->Position().x - offsideLine);
    return Distance(Player()->Position(), ball->HolderPlayer()->Position()) < MIN_DISTANCE_TO_HOLDER &&
           toLine > MIN_DISTANCE_TO_OFFSIDELINE_TO_RUN && toLine < MAX_DISTANCE_TO_OFFSIDELINE_TO_RUN;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
