/*
 * Has the taker of a throw-in pick a receiver, turn to him and throw. The receiver is chosen on
 * the first tick and kept during the turn, so that he does not swing from one to another.
 */
#include "Code/MatchEngine/Players/Behaviours/ThrowInBehaviour.h"

#include "Code/MatchEngine/Events/PlayerEvents.h"
#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr std::size_t RECEIVER_COUNT = 5;

} // namespace

bool ThrowInBehaviour::Behave(bool isAlreadyActive) {
    if (!Player()->IsThrowHolder)
        return false;
    if (!isAlreadyActive) {
        const PlayerList outfield =
            Those(teammates, [this](const PlayerBase& teammate) { return &teammate != Player() && !teammate.IsGK(); });
        target = PickAtRandom(NearestTo(Player()->Position(), outfield, RECEIVER_COUNT));
    }
    // With nobody to throw to he still claims the tick, so that no later behaviour takes him over.
    if (!target)
        return true;

    Player()->CurrentAct = Acts::ThrowIn;
    if (TurnTo(target->Position())) {
        Player()->Cross(target->Position());
        Player()->PassingTarget = target;
        EventManager::Trigger(PlayerThrowInEvent(Player()));
    }
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
