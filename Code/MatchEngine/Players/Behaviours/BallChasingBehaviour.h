#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/IBallChasing.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Goes for a loose ball. Its choice of who chases (ChaserSelection.cpp) also serves the behaviours derived from it.
class BallChasingBehaviour : public BaseBehaviour, public IBallChasing {
public:
    enum class BallChasingResult { None, SecondaryChaser, ChaserTrue, ChaserTrueButCaution };

    struct ChasingAct {
        BallChasingResult result = BallChasingResult::None;
        float margin = 0; ///< Metres by which he is ahead of the best-placed opposing chaser.
    };

    /// Above this ball height, in metres, a chaser watches the ball and not his path.
    static constexpr float FOCUS_TO_BALL_AFTER_HEIGHT = 3;

    bool Behave(bool isAlreadyActive) override;

    float ChasingDistance() const override { return chasingDistance; }
    PlayerBase* ActivePlayer() const override { return Player(); }

    /// Whether he is one of those who go for the ball, and how hard. Also sets `ChasingDistance`.
    ChasingAct AmITheChaser();
    /// False when a better-placed team-mate already chases close by.
    bool EnvironmentCheckForChasing() const;
    /// An estimate of how far the player must run to win the ball.
    static float BallChasingDistance(const PlayerBase& player);

protected:
    /// The ball is loose in open play and the flag is not up for him.
    bool IsTheBallThereToChase() const;
    void ChaseTo(Vector3 point, MovementType pace) const;

    ChasingAct chasingAct;
    float chasingDistance = 0;

private:
    ChasingAct JudgeAgainstRivals(bool isFirstChaser) const;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
