/*
 * Has the holder at kick-off pass to one of his four nearest team-mates, drawn at random once when
 * the behaviour starts.
 */
#include "Code/MatchEngine/Players/Behaviours/KickOffBehaviour.h"

#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr std::size_t RECEIVER_COUNT = 4;

} // namespace

bool KickOffBehaviour::Behave(bool isAlreadyActive) {
    if (matchStatus != MatchStatus::WaitingForKickOff || !Player()->IsHoldingBall())
        return false;
    if (!isAlreadyActive) {
        // If the list holds the kicker, he would rank first at distance zero and take one of the
        // four places.
        const PlayerList others =
            Those(teammates, [this](const PlayerBase& teammate) { return &teammate != Player(); });
        teammateToPass = PickAtRandom(NearestTo(Player()->Position(), others, RECEIVER_COUNT));
    }

    if (teammateToPass && Player()->PassToTarget(deltaTime, teammateToPass->Position()))
        Player()->PassingTarget = teammateToPass;
    // True even while no pass has gone, so he waits here.
    return true;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
