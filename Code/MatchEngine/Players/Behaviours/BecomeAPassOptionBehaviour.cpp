/*
 * Brings one team-mate at a time closer to the holder to offer a short pass. Start checks the
 * cooldown, picks the nearest suitable player and looks for an unoccupied spot. After that Behave
 * only runs him to the stored spot, until he arrives, gets the ball, strays offside or sees the
 * ball going out.
 */
#include "Code/MatchEngine/Players/Behaviours/BecomeAPassOptionBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/Utilities/Layers.h"
#include "Platform/Physics/Physics.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float RANGE_FOR_PASS_OPTION = 10;
constexpr Vector3 BOX_CAST_SIZE_FOR_CHECK{3, 1, 3}; // half extents
constexpr float MIN_DISTANCE_FOR_PASS_OPTION = 15;
constexpr float MAX_DISTANCE_FOR_PASS_OPTION = 35;
constexpr float PASS_OPTION_DELAY_AS_SECONDS = 10;
constexpr float MIN_X_DIFFERENCE = 10;
constexpr std::size_t DIRECTION_COUNT = 8;
// The diagonals are not of unit length: with a range of 10 m their spots lie about 14 m from the
// holder, the others 10 m.
constexpr std::array<Vector3, DIRECTION_COUNT> DIRECTIONS{
    {{1, 0, 0}, {1, 0, 1}, {1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}, {-1, 0, -1}, {0, 0, 1}, {0, 0, -1}}};
constexpr std::size_t SPOTS_TRIED = 3;
constexpr float TEAMMATE_CLEARANCE = 5;

bool IsFreeOfAllBut(const PlayerBase& holder, Vector3 spot) {
    std::array<Collider*, 10> m_alloc{};
    const std::size_t count = Physics::OverlapBox(spot, BOX_CAST_SIZE_FOR_CHECK, m_alloc, Layers::Mask(Layers::Player));
    // The buffer's size does not limit the answer, because two hits already rule the spot out. A
    // single hit is accepted only if it is the holder's own body.
    return count == 0 || (count == 1 && m_alloc[0] == &holder.PlayerController->BodyCollider());
}

} // namespace

bool BecomeAPassOptionBehaviour::Behave(bool isAlreadyActive) {
    // Start runs only on entry; an active player keeps his spot and does not pass through the
    // cooldown again.
    if (Player()->IsHoldingBall() || (!isAlreadyActive && !Start()))
        return false;
    if (Player()->IsInOffside() || IsTheBallGoingOutside())
        return false;

    // Changes the stored target itself, so detours around team-mates carry over into the next
    // tick.
    Player()->AvoidMarkers(teammates, targetPosition, TEAMMATE_CLEARANCE);
    // MoveTo returns true on arrival, which ends the run; until then the behaviour stays active.
    if (!Player()->MoveTo(deltaTime, targetPosition, false, MovementType::BestHeCanDo))
        return true;
    Log::Info("[BECOMEAPASSOPTION] Become a pass option reached.");
    return false;
}

bool BecomeAPassOptionBehaviour::IsInBounds(Vector3 position) const {
    return position.x > 0 && position.x < fieldEndX && position.z >= 0 && position.z < fieldEndY;
}

bool BecomeAPassOptionBehaviour::Start() {
    // IsOurBall has to come first, because the holder is dereferenced right after it.
    if (!IsOurBall() || nextPassOption >= time || !AmITheNearestCandidate(*ball->HolderPlayer()))
        return false;
    const std::optional<Vector3> spot = FindFreeSpot(*ball->HolderPlayer());
    if (!spot)
        return false;

    Log::Info("[BECOMEAPASSOPTION] Become a pass option started.");
    targetPosition = *spot;
    // Counted from the start of the run, not from its end. When no spot was found the time is left
    // alone, so he may try again in the next tick.
    nextPassOption = time + PASS_OPTION_DELAY_AS_SECONDS;
    Player()->CurrentAct = Acts::BecomeAPassOption;
    return true;
}

bool BecomeAPassOptionBehaviour::AmITheNearestCandidate(const PlayerBase& holder) const {
    const auto isCandidate = [&](const PlayerBase& teammate) {
        const Vector3 offset = teammate.Position() - holder.Position();
        // An offset of 12 m in x and 12 m in z is 17 m long and qualifies; 8 m and 20 m is within
        // the range too, but fails on x.
        return !teammate.IsGK() && Length(offset) > MIN_DISTANCE_FOR_PASS_OPTION &&
               Length(offset) < MAX_DISTANCE_FOR_PASS_OPTION && std::abs(offset.x) > MIN_X_DIFFERENCE;
    };
    // He must be a candidate himself before the list is built; this also ensures that it has a
    // first element.
    return isCandidate(*Player()) && NearestTo(holder.Position(), Those(teammates, isCandidate), 1).front() == Player();
}

std::optional<Vector3> BecomeAPassOptionBehaviour::FindFreeSpot(const PlayerBase& holder) const {
    FixedVector<Vector3, DIRECTION_COUNT> spots;
    for (const Vector3& direction : DIRECTIONS)
        spots.push_back(holder.Position() + direction * RANGE_FOR_PASS_OPTION);
    SortBy(spots, [this](Vector3 spot) { return Distance(spot, Player()->Position()); });
    // Cut before the bounds are checked, so a spot off the pitch uses up one of the three tries.
    spots.Truncate(SPOTS_TRIED);

    for (const Vector3& spot : spots)
        if (IsInBounds(spot) && IsFreeOfAllBut(holder, spot))
            return spot;
    return std::nullopt;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
