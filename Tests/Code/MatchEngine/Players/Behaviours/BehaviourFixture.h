#pragma once

#include "Platform/Core/Time.h"
#include "Tests/Code/MatchEngine/Players/DrillFixture.h"

namespace Velmora::Testing {

/// A drill in which a test puts its own questions to one behaviour of a home player.
class BehaviourFixture : public DrillFixture {
protected:
    /// Lets a frame pass first, so that the players know where they and the ball now are.
    template <class T>
    T For(PlayerBase& player, T behaviour, TeamBehaviour situation = TeamBehaviour::Attacking) {
        RunFrames(1);
        behaviour.SetBehaviour(player, {.time = Time::Now(),
                                        .deltaTime = Time::Delta(),
                                        .fieldEndX = match().fieldEndX,
                                        .fieldEndY = match().fieldEndY,
                                        .matchStatus = MatchStatus::Playing,
                                        .teamBehaviour = situation,
                                        .offsideLine = match().offsideLine2->Position().x,
                                        .ball = &ball(),
                                        .goalNet = match().goalNet1,
                                        .targetGoalNet = match().goalNet2,
                                        .teammates = home().GamePlayers,
                                        .opponents = away().GamePlayers});
        return behaviour;
    }

    static PlayerBase& HolderAt(Vector3 position) {
        Stand(Home(10), position);
        GiveBall(Home(10));
        return Home(10);
    }
};

} // namespace Velmora::Testing
