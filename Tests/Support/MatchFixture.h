#pragma once

#include <gmock/gmock.h>

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/GoalNet.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Tests/Support/EventLog.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/HeadlessGame.h"

namespace Velmora::Testing {

using namespace MatchEngine;
using Tools::MatchSetup;

/// The real game without a window: Brazil against Argentina, both in 4-3-3, unless a setup says otherwise.
/// A test fails if it leaves an error in `log`. Times are real seconds; a match runs at one and a half times that.
class MatchFixture : public testing::Test {
protected:
    static constexpr float Patience = 20;

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    /// Up to the line-up for the kick-off.
    void StartMatch(const MatchSetup& setup = {});
    /// Up to the first kick, which needs a home side that the computer plays.
    void StartPlay(const MatchSetup& setup = {});
    /// From open play in the first half to the first kick of the second.
    void ChangeEnds();

    void RunFrames(int count);
    void RunFor(float seconds) { RunFrames(RoundToInt(seconds * Tools::HeadlessGame::DefaultFps)); }
    /// Ends the test as failed when it does not come about.
    void RunUntil(const std::function<bool()>& isDone, float seconds = Patience);
    void RunUntilStatus(MatchStatus status);

    static void Place(PlayerBase& player, Vector3 position);
    /// Frees the ball and stands everybody in a row along the halfway line, out of the way.
    static void ClearPitch();
    /// Sends the ball on its way as if that player, or nobody, had last had it.
    static void SendBall(PlayerBase* lastHolder, Vector3 from, Vector3 velocity);

    static MatchManager& match() { return *MatchManager::Current(); }
    static Ball& ball() { return *match().ball; }
    static GameTeam& home() { return *match().GameTeam1; }
    static GameTeam& away() { return *match().GameTeam2; }
    static StatisticsManager& statistics() { return *MatchManager::Statistics(); }

    LogCapture log;
    Tools::HeadlessGame game;
};

} // namespace Velmora::Testing
