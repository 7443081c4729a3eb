/*
 * Sends a player after an opponent who holds a low ball. JoinThePress decides on the first tick
 * whether he is among the chasers wanted, and ranks him. From then on each tick works out a fresh
 * PressingPoint, runs there and looks for the moment to slide.
 */
#include "Code/MatchEngine/Players/Behaviours/TryToTackleBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float POSITIONING_MISTAKE_MOD = 0.05F; // per metre
constexpr float MAX_BALL_HEIGHT = 0.5F;
// Two thirds of the tackling distance of 2 m, about 1.33 m.
constexpr float SLIDE_DISTANCE = PlayerBase::TACKLING_DISTANCE * 2 / 3;
// A cosine: the holder's run must be more than about 104 degrees off the line from the presser to
// him.
constexpr float RUNS_AT_HIM = -0.25F;
constexpr float TEAMMATE_CLEARANCE = 3;

/// By how well two directions agree: how far the pressing point is pulled toward his own goal.
const AnimationCurve dotCurve{{-0.8F, 0}, {-0.5F, 0.05F}, {0, 0.1F}, {1, 0.3F}};

} // namespace

bool TryToTackleBehaviour::Behave(bool isAlreadyActive) {
    const PlayerBase* holder = ball->HolderPlayer();
    if (!holder || IsOurBall() || !IsRoughValidated() || ball->Position().y > MAX_BALL_HEIGHT)
        return false;
    if (!isAlreadyActive && !JoinThePress(*holder))
        return false;

    const Vector3 toHolder = holder->Position() - Player()->Position();
    const float runsAway = Dot(Normalized(toHolder), Normalized(holder->Direction()));
    Vector3 point = PressingPoint(*holder, runsAway);
    Log("Final pos before avoid: {}", point);
    // The best-placed presser keeps his point; the others bend theirs to give team-mates room.
    if (index > 0)
        Player()->AvoidMarkers(teammates, point, TEAMMATE_CLEARANCE);
    Log("Tackle position with avoided {}", point);

    Player()->CurrentAct = Acts::GoingToTackle;
    Player()->MoveTo(deltaTime, point, true, MovementType::BestHeCanDo);
    if (runsAway < RUNS_AT_HIM && Length(toHolder) < SLIDE_DISTANCE) {
        Player()->Tackle(*ball);
        // The slide ends the behaviour, so he has to join the press afresh afterwards.
        return false;
    }
    return true;
}

bool TryToTackleBehaviour::JoinThePress(const PlayerBase& holder) {
    const int wanted = WantedChasers();
    if (wanted < 0)
        return false;

    const PlayerList best = PlayerBase::BestOptionsToTargetPlayer(holder, teammates, BallProgress(), wanted, true);
    const auto place = std::ranges::find(best, Player());
    index = place == best.end() ? -1 : static_cast<int>(place - best.begin());
    // A keeper joins only when he is the best placed of all.
    if (index < 0 || (Player()->IsGK() && index > 0))
        return false;

    movementType = index == 0 ? MovementType::BestHeCanDo : MovementType::Normal;
    return true;
}

/// A presser who is behind a holder running at goal aims goal-side of him.
Vector3 TryToTackleBehaviour::PressingPoint(const PlayerBase& holder, float runsAway) const {
    const Vector3 heading = Normalized(holder.Direction());
    const float runsAtGoal = Dot(Normalized(goalNet->Position() - holder.Position()), heading);
    const float danger = dotCurve.Evaluate(runsAtGoal);
    const float beaten = dotCurve.Evaluate(runsAway);
    const Vector3 meeting = PlayerBase::Predicter(*Player(), holder);
    // The further off the meeting point is, the more his mistake counts: a mistake of 2 at 10 m
    // shifts it by 1 m.
    const Vector3 misjudged =
        meeting + Player()->PositioningMistake() * Distance(meeting, Player()->Position()) * POSITIONING_MISTAKE_MOD;

    Log("Holder direction: {}", heading);
    Log("Holder player to goal dot curve => {}", runsAtGoal);
    Log("Holder player to goal dot curve evaluated => {}", danger);
    Log("Holder player position => {}", holder.Position());
    Log("Holder player {}", holder.Name());
    Log("Go to goal net dot: {}", runsAway);
    Log("Go to goal net dot evaluated: {}", beaten);
    Log("Predicted: {}", meeting);
    Log("Predicter with mistake: {}", misjudged);
    // The pull is strong only when both factors are: a holder who runs straight at the goal and
    // straight away from the presser gives 0.3 * 0.3, or 9 percent of the way to the goal. A dot
    // of -0.8 in either leaves the point where it is.
    return Lerp(misjudged, goalNet->Position(), danger * beaten);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
