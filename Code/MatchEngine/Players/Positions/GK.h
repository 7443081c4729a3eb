#pragma once

#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {
class GKShieldBehaviour;
}

namespace Velmora::MatchEngine::Players::Positions {

/// The goalkeeper. He has behaviours of his own, and in his secure area he takes the ball into his hands.
class GK : public PlayerBase {
public:
    static constexpr float SECURE_X_SIZE = 14;
    static constexpr float SECURE_Z_SIZE = 34.5F;

    GK(MatchEngine::GameTeam* gameTeam, std::shared_ptr<MatchEngine::MatchPlayer> matchPlayer,
       std::shared_ptr<Material> kitMaterial);

    const BehaviourList& Behaviours() override { return m_behaviours; }
    void Behave(const TickContext& tick) override;
    Vector3 GetFieldPosition(bool teammateHasTheBall, TeamBehaviour teamBehaviour, int fieldEndX, int fieldEndY,
                             Vector3 ballPosition, const PlayerBase* markingTarget, float offsideLine,
                             const GoalNet& goalNet, const GoalNet& targetGoalNet) const override;
    bool OnBallTouch(float touchHeight, float impulse, const Ball& ball) override;
    void OnBallHold() override;
    void OnBallRelease() override;

    bool IsDiving() const;

private:
    static BehaviourList KeeperBehaviours();

    BehaviourList m_behaviours = KeeperBehaviours();
    const Behaviours::GKShieldBehaviour* shield = nullptr;
    float nextBallTouch = 0; ///< Engine time before which touches are ignored.
    bool canWeSecureTheBall = false;
};

} // namespace Velmora::MatchEngine::Players::Positions
