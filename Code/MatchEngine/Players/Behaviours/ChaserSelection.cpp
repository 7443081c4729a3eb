/*
 * Works out which players of a side run for the ball and how boldly each does it. AmITheChaser
 * ranks the team-mates by BallChasingDistance, cuts the list down to those needed and wanted, and
 * looks the player up in it. His place there sets chasingDistance, which JudgeAgainstRivals then
 * weighs against the stored chasingDistance of opponents who are chasing too.
 * EnvironmentCheckForChasing stands apart from this ranking and only asks whether a better placed
 * chaser is already close by.
 */
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float MAX_CHASERS_DISTANCE_TOEACHOTHER = 10;
constexpr float MAX_BALL_HEIGHT_FOR_CAUTION = 0.3F;
constexpr float MAX_PROGRESS_FOR_CAUTION = 0.5F;
/// Metres of chasing distance allowed for each rank: the second chaser must be within 20 m, the third within 30.
constexpr int LIMIT_CHASERS_BY_DISTANCE = 10;
constexpr float NOT_CHASING = -1;

/// Chasers may crowd closer together near their own goal.
const AnimationCurve DISTANCE_TO_EACHOTHER_SUBTRACT_BY_BALLPROGRESS{{0, 7}, {0.25F, 3}, {0.5F, 1}, {1, 0}};

struct Chaser {
    const PlayerBase* player;
    float distance;
};
using Chasers = FixedVector<Chaser, PLAYERS_PER_SIDE>;

// Players without physics or caught offside are dropped before the cut, so they don't use up a
// place in the count.
Chasers NearestToTheBall(PlayerSpan players, std::size_t count) {
    Chasers ranked;
    for (const PlayerBase* player : players)
        if (player->IsPhysicsEnabled() && !player->CaughtInOffside())
            ranked.push_back({player, BallChasingBehaviour::BallChasingDistance(*player)});
    // RequiredChasers and the first-chaser test both rely on the nearest coming first.
    SortBy(ranked, &Chaser::distance);
    ranked.Truncate(count);
    return ranked;
}

// Counts up from the nearest and stops at the first man who is too far for his rank. With
// distances 6, 18 and 35 the second passes (1.8 <= 2) and the third fails (3.5 > 3), so two are
// required. The result is 1 even for an empty list.
std::size_t RequiredChasers(const Chasers& ranked) {
    std::size_t required = 1;
    while (required < ranked.size() &&
           ranked[required].distance / LIMIT_CHASERS_BY_DISTANCE <= static_cast<float>(required + 1))
        ++required;
    return required;
}

} // namespace

// Adds the ball's way to the meeting point, the player's way there, and a curve value for his
// present distance from the ball. A keeper carries an extra handicap from the settings. Rankings
// compare these sums, so they are not plain distances.
float BallChasingBehaviour::BallChasingDistance(const PlayerBase& player) {
    const EngineSettings& settings = *EngineSettings::Current();
    const Ball& ball = *Ball::Current();
    const Vector3 meetingPoint = ball.BallPosition(player, 0);
    const Vector3 ballOnGround = Flat(ball.Position());
    return (player.IsGK() ? settings.BallChasingDistanceGKAddition : 0) + Distance(meetingPoint, ballOnGround) +
           Distance(meetingPoint, player.Position()) +
           settings.BallChasingChaserToBallDistanceAdditionCurve.Evaluate(Distance(player.Position(), ballOnGround));
}

BallChasingBehaviour::ChasingAct BallChasingBehaviour::AmITheChaser() {
    const int wanted = WantedChasers();
    Log("Chasing count: {}", wanted);
    Log("Team ball progress: {}", Player()->GameTeam->BallProgress());

    // One more than wanted, so that a place is left for an outfield player when the keeper is
    // struck out below. The max stops a negative count from becoming a huge size_t.
    Chasers chasers = NearestToTheBall(teammates, std::max(wanted + 1, 0));
    const std::size_t required = RequiredChasers(chasers);
    Log("Required chasers: {}", required);
    chasers.Truncate(required);

    // A keeper comes out only when he is the nearest of all, and nobody else counts on him.
    if (!Player()->IsGK())
        chasers.EraseIf([](const Chaser& chaser) { return chaser.player->IsGK(); });
    chasers.Truncate(Player()->IsGK() ? 1 : std::max(wanted, 0));

    const auto me = std::ranges::find(chasers, Player(), &Chaser::player);
    // Rivals read this field in JudgeAgainstRivals, so it must be reset to -1 when he drops out of
    // the list.
    chasingDistance = me == chasers.end() ? NOT_CHASING : me->distance;
    if (me == chasers.end())
        return {};
    Log("We should chase, our chasing distance is {}", chasingDistance);
    return JudgeAgainstRivals(me == chasers.begin());
}

BallChasingBehaviour::ChasingAct BallChasingBehaviour::JudgeAgainstRivals(bool isFirstChaser) const {
    float nearestRival = Infinity;
    bool isOutrun = false;
    for (const PlayerBase* opponent : opponents) {
        if (const auto* rival = opponent->ActiveBehaviourAs<BallChasingBehaviour>()) {
            nearestRival = std::min(nearestRival, rival->chasingDistance);
            // The test for a positive distance keeps a rival marked as not chasing from counting
            // as faster.
            isOutrun |= rival->chasingDistance > 0 && rival->chasingDistance < chasingDistance;
        }
    }
    // How much farther the nearest rival has to go: 4 when he has 12 and we have 8, and 0 when he
    // is nearer or nobody is chasing.
    const float margin = nearestRival == Infinity ? 0 : std::max(0.0F, nearestRival - chasingDistance);

    // Tested before the first-chaser case, so even our nearest man holds back when he is outrun in
    // his own half by a low ball.
    if (isOutrun && Player()->PlayerFieldProgress() < MAX_PROGRESS_FOR_CAUTION && !ball->IsOnCrossMode() &&
        ball->Position().y < MAX_BALL_HEIGHT_FOR_CAUTION) {
        Log("We will chase with caution.");
        return {BallChasingResult::ChaserTrueButCaution, margin};
    }
    if (isFirstChaser) {
        Log("We will chase as we can.");
        return {BallChasingResult::ChaserTrue, margin};
    }
    Log("We will chase with relax mode.");
    return {BallChasingResult::SecondaryChaser, margin};
}

// False when a team-mate who is already chasing stands within the spacing and has the shorter
// chasing distance. The spacing is 10 m less the curve: 3 m at ball progress 0, 9 m at 0.5. On
// equal distances neither man blocks the other.
bool BallChasingBehaviour::EnvironmentCheckForChasing() const {
    const PlayerBase& me = *Player();
    const float myDistance = BallChasingDistance(me);
    const float spacing = MAX_CHASERS_DISTANCE_TOEACHOTHER -
                          DISTANCE_TO_EACHOTHER_SUBTRACT_BY_BALLPROGRESS.Evaluate(me.GameTeam->BallProgress());
    return std::ranges::none_of(teammates, [&](const PlayerBase* teammate) {
        return teammate != &me && Distance(teammate->Position(), me.Position()) < spacing &&
               teammate->ActiveBehaviourAs<BallChasingBehaviour>() && BallChasingDistance(*teammate) < myDistance;
    });
}

} // namespace Velmora::MatchEngine::Players::Behaviours
