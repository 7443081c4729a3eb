#pragma once

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Referee {

/// An official. He takes no decisions and has no collider: each tick he moves by a fixed rule.
class AbstractReferee : public PlayerBase {
public:
    AbstractReferee(std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer, MatchEngine::GameTeam* gameTeam,
                    std::shared_ptr<Material> kitMaterial);

    /// Throws: asking an official for his behaviours is a programming error.
    const BehaviourList& Behaviours() override;
    void Behave(const TickContext&) override {}

    virtual void RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                               float homeTeamOffSideLine, float awayTeamOffSideLine, const Ball& ball) = 0;

protected:
    /// Moves the body one step. False, and he eases to a stop, while play is interrupted.
    bool FollowPlay(MatchStatus matchStatus, float deltaTime);
};

} // namespace Velmora::MatchEngine::Players::Referee
