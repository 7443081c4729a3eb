/*
 * Places a side's players for kick-offs and corners. Slots are shares of the pitch, and each
 * player is matched to one by depth at a kick-off or by height and chance at a corner. He is then
 * stopped, moved and turned to the ball. The player who takes the restart is handled last, beside
 * the ball instead of in a slot. All of it happens at once, with no running into place.
 */
#include "Code/Database/PlayerEntry.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/FieldPositions/Positioning.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerSearch.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine {

using namespace FieldPositions;

namespace {

/// At a corner this many of the tallest players share the foremost slots.
constexpr std::size_t TallPlayers = 5;

// Goes from the last slot down, swapping each with itself or an earlier one, and relies on
// Random::Range leaving out its upper bound. Empty and single-slot spans are left alone.
void Shuffle(std::span<FieldPosition> slots) {
    for (int count = std::ssize(slots); count > 1; --count)
        std::swap(slots[count - 1], slots[Random::Range(0, count)]);
}

/// The outfield slots in the order in which they are handed out, tallest player first.
std::vector<FieldPosition> DealCornerSlots(const IFieldPositioning& positioning) {
    // A copy, because the order is changed here and the positioning data is shared.
    std::vector<FieldPosition> slots = positioning.FieldPositions;
    std::erase_if(slots, [](const FieldPosition& slot) { return slot.Position == Positions::GK; });
    SortBy(slots, [](const FieldPosition& slot) { return -slot.VerticalPlacement; });

    // The limit matters for short sets, as taking more slots than exist is undefined. Ten slots
    // split into five and five, each shuffled within itself, so a tall player can't be dealt a
    // rear slot.
    const std::size_t foremost = std::min(TallPlayers, slots.size());
    Shuffle(std::span(slots).first(foremost));
    Shuffle(std::span(slots).subspan(foremost));
    return slots;
}

FieldPosition KeeperSlot(const IFieldPositioning& positioning) {
    // Searches the list directly, since GetPosition throws when a set has no keeper slot.
    const auto slot = std::ranges::find(positioning.FieldPositions, Positions::GK, &FieldPosition::Position);
    return slot == positioning.FieldPositions.end() ? FieldPosition{} : *slot;
}

} // namespace

void GameTeam::PrePositionDefensiveKickOff(int fieldEndX, int fieldEndY, const GoalNet& goalNet) {
    Log::Info("[GameTeam] Preposition for non kickoff");
    LineUp(*KickOffPositioning::Current(), fieldEndX, fieldEndY, goalNet);
}

void GameTeam::PrePositionForOffensiveKickOff(int fieldEndX, int fieldEndY, const GoalNet& goalNet,
                                              Vector3 kickerOffset, Positions excluded) {
    Log::Info("[GameTeam] Preposition for offensive kickoff");
    LineUp(*KickOffPositioning_Starter::Current(), fieldEndX, fieldEndY, goalNet);
    // Comes after the line-up because the kicker is whoever now stands nearest the ball, and
    // lining up later would move him away again.
    KickOffPlayer(MatchManager::Current()->ball->Position(), kickerOffset, excluded);
}

/// Pairs players and slots from the back forward, which suits any formation.
void GameTeam::LineUp(const IFieldPositioning& positioning, int fieldEndX, int fieldEndY, const GoalNet& goalNet) {
    std::vector<FieldPosition> fieldSlots = positioning.FieldPositions;
    SortBy(fieldSlots, &FieldPosition::VerticalPlacement);
    PlayerList players(GamePlayers);
    // Depth comes from the open-play set, so each player's position needs a slot there or the
    // lookup throws. The kick-off set's own position names play no part: the deepest player gets
    // the deepest slot, the next one the second deepest.
    SortBy(players, [](const PlayerBase* player) {
        return FormalPositioning::Current()->GetPosition(player->MatchPlayer->Position).VerticalPlacement;
    });

    const Vector3 ballPosition = MatchManager::Current()->ball->Position();
    // Fewer slots than players throws at the first player left over; with more slots, the foremost
    // ones stay empty.
    for (std::size_t i = 0; i < players.size(); ++i)
        PutPlayerToFieldPosition(*players[i], fieldSlots.at(i), goalNet, fieldEndX, fieldEndY, ballPosition);
}

void GameTeam::KickOffPlayer(Vector3 ballPosition, Vector3 kickerOffset, Positions excluded) {
    PlayerBase* kicker = NearestPlayer(GamePlayers, ballPosition, [excluded](const PlayerBase& player) {
        return player.MatchPlayer->Position != excluded;
    });
    // No one is left when the squad is empty or holds only the excluded position; the ball then
    // stays without a holder.
    if (!kicker)
        return;
    kicker->PlayerController->SetInstantPosition(Flat(ballPosition + kickerOffset));
    lookToBall(ballPosition, *kicker);
    MatchManager::Current()->ball->Hold(*kicker);
}

void GameTeam::CornerPrePosition(PlayerBase* cornerKicker, const IFieldPositioning& positioning, int fieldEndX,
                                 int fieldEndY, const GoalNet& goalNet, const Ball& ball) {
    PlayerList players(GamePlayers);
    // For the defending side the kicker is null and matches nobody, so only the keeper is taken
    // out.
    players.EraseIf([cornerKicker](const PlayerBase* player) { return player == cornerKicker || player->IsGK(); });
    SortBy(players, [](const PlayerBase* player) { return -player->MatchPlayer->Player->height; });

    const Vector3 ballPosition = Flat(ball.Position());
    const std::vector<FieldPosition> fieldSlots = DealCornerSlots(positioning);
    // An attacking side of eleven has nine players here, without kicker and keeper. With ten
    // outfield slots, one of the rear ones stays empty.
    for (std::size_t i = 0; i < std::min(players.size(), fieldSlots.size()); ++i)
        PutPlayerToFieldPosition(*players[i], fieldSlots[i], goalNet, fieldEndX, fieldEndY, ballPosition);
    if (PlayerBase* keeper = FindKeeper(GamePlayers))
        PutPlayerToFieldPosition(*keeper, KeeperSlot(positioning), goalNet, fieldEndX, fieldEndY, ballPosition);

    if (cornerKicker) {
        cornerKicker->InstantStop();
        // Steps one metre from the ball, away from the side's own goal. With the ball at (100, 0,
        // 0) and that goal at (0, 0, 30), he stands at about (101, 0, -0.3), just outside the
        // corner and facing the pitch.
        cornerKicker->PlayerController->SetInstantPosition(ballPosition -
                                                           Normalized(goalNet.Position() - ballPosition));
        lookToBall(ballPosition, *cornerKicker);
    }
}

void GameTeam::PutPlayerToFieldPosition(PlayerBase& player, const FieldPosition& slot, const GoalNet& goalNet,
                                        int fieldEndX, int fieldEndY, Vector3 ballPosition) {
    // Stopping him first keeps the speed of his last run from carrying him out of the slot.
    player.InstantStop();
    const Vector3 point = FieldPositionUtility::PositionToVector3(goalNet.Direction(), fieldEndX, fieldEndY, slot);
    player.PlayerController->SetInstantPosition(point);
    Log::Info("Player prepositioned: {} to {}", player.MatchPlayer->Position, point);
    // Has to follow the move, as the direction is worked out from where he stands.
    lookToBall(ballPosition, player);
}

void GameTeam::lookToBall(Vector3 ballPosition, PlayerBase& player) {
    // Flattening the direction keeps him upright when the ball is in the air.
    player.PlayerController->SetInstantRotation(LookRotation(Flat(ballPosition - player.Position())));
}

} // namespace Velmora::MatchEngine
