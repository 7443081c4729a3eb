/*
 * Chooses a receiver well upfield and kicks long toward him, for the keeper behaviours that derive
 * from it.
 */
#include "Code/MatchEngine/Players/Behaviours/GK/GKPassBehaviour.h"

#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float DEGAGE_SPEED_MOD = 15; // metres
constexpr std::size_t RECEIVER_COUNT = 3;

} // namespace

PlayerBase* GKPassBehaviour::FindAOpponentToPass() const {
    const float forward = Sign(Player()->toGoalXDirection());
    const PlayerList others = Those(teammates, [this](const PlayerBase& teammate) { return &teammate != Player(); });
    // The minus sign ranks the most advanced lowest: attacking toward +x, 80 becomes -80 and comes
    // before -60.
    return PickAtRandom(
        LowestBy(others, RECEIVER_COUNT, [=](const PlayerBase& teammate) { return -teammate.Position().x * forward; }));
}

void GKPassBehaviour::KickLongTo(const PlayerBase& receiver) const {
    // A receiver 40 m away is aimed at as if he were 55 m away.
    Player()->Cross(receiver.Position() + Normalized(receiver.Position() - Player()->Position()) * DEGAGE_SPEED_MOD);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
