#pragma once

#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputBlockRestBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {

/// Open play in which the outfield players stand in a row on the halfway line and do only what a test tells them.
/// The home side attacks toward +x, and the ball lies out of everybody's way.
class DrillFixture : public MatchFixture {
protected:
    void SetUp() override {
        StartPlay();
        match().matchSpeed = 0;
        ClearPitch();
        for (const GameTeam* team : {&home(), &away()})
            Place(*team->GamePlayers[0], match().GoalOf(*team).Position());
        for (PlayerBase* player : MatchManager::AllPlayers())
            StandBy(*player);
        match().PlaceBall({60, 0, 2});
        match().ResetOffsides();
        // Long enough for the kick-off's clip to end and for the last momentum to go.
        RunFor(2);
    }

    /// A forced behaviour that does nothing keeps all the others from being asked.
    static void StandBy(PlayerBase& player) {
        player.ResetBehaviours();
        if (auto* idle = player.FindBehaviour<Players::InputBehaviours::InputBlockRestBehaviour>())
            idle->ForceBehaviour = true;
    }

    static void Stand(PlayerBase& player, Vector3 position, float yaw = 90) {
        player.PlayerController->SetInstantRotation(Yaw(yaw));
        Place(player, position);
    }

    static void GiveBall(PlayerBase& player, float height = 0.11F) {
        match().PlaceBall(player.Position());
        ball().rigidbody->SetPosition(player.Position() + player.PlayerController->Forward() * 0.5F +
                                      Axis::Up * height);
        ball().Hold(player);
        StandBy(player);
    }

    static void SetSkill(PlayerBase& player, int PlayerEntry::*skill, int value) {
        (*player.MatchPlayer->Player).*skill = value;
        player.MatchPlayer->Setup();
    }

    static PlayerBase& Home(int slot) { return *home().GamePlayers[slot]; }
    static PlayerBase& Away(int slot) { return *away().GamePlayers[slot]; }
    static EngineSettings& settings() { return *EngineSettings::Current(); }
};

} // namespace Velmora::Testing
