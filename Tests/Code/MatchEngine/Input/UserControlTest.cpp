/*
 * Plays the home side through simulated devices and checks what the players, the ball and the
 * match do in answer. The fixture starts a user's match and stops at the kick-off. From there most
 * tests build a small situation with SetScene, steer with Push and press with Tap or Kick, then
 * run the match for a limited time. Push keeps its direction until the next Push, so a test has to
 * let go of the stick itself. The parameterised tests run once with the keyboard and once with the
 * gamepad, while the arrow tests at the end use the same fixture without a parameter.
 */
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/Input/InputPointer.h"
#include "Code/MatchEngine/Input/TeamInputListener.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Platform/Core/Screen.h"
#include "Platform/Input/Devices.h"
#include "Platform/Rendering/Camera.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

using MatchEngine::Input::InputPointer;

struct Controller {
    // Becomes the suffix of the test names, so it must be unique and consist of letters, digits or
    // underscores.
    const char* name;
    Device device;
    // Keyboard and Gamepad below fill these by position. They share one type, so a changed order
    // would still compile and silently swap the buttons.
    Control pass, through, crossOrTackle, shoot, changePlayer, tacticUp, tacticDown;
};

constexpr Controller Keyboard{"Keyboard", Device::Keyboard(), Control::S, Control::W, Control::A,
                              Control::D, Control::Q,         Control::X, Control::Z};
constexpr Controller Gamepad{"Gamepad",           Device::Gamepad(),   Control::ButtonSouth,  Control::ButtonNorth,
                             Control::ButtonEast, Control::ButtonWest, Control::LeftShoulder, Control::DpadRight,
                             Control::DpadLeft};

constexpr Vector2 Right{1, 0};
constexpr Vector2 Up{0, 1};
/// Real seconds from a button to its kick.
constexpr float PromptKick = 0.5F;

/// The user has the home side, which attacks to the right, and the camera looks straight across the pitch.
class UserControlTest : public MatchFixture, public testing::WithParamInterface<Controller> {
protected:
    static constexpr Vector3 Spot{20, 0, 30};

    // Kicks go exactly where they are aimed, since the direction error is off, and the Tele camera
    // makes up on the stick mean +z on the pitch. The match is left waiting for its kick-off.
    UserControlTest() {
        StartMatch({.userTeam = MatchCreateRequest::UserTeam::Home});
        EngineSettings::Current()->IsDirectionErrorEnabled = false;
        RunFrames(2);
        CameraSystem::Current()->SwitchCamera("Tele");
        RunUntilStatus(MatchStatus::WaitingForKickOff);
    }

    static TeamInputListener& listener() { return *home().InputListenerAt(0); }
    static PlayerBase& player(int slot = 6) { return *home().GamePlayers[slot]; }

    /// Open play, with only these on their feet; the others lie along the halfway line.
    void SetScene(std::initializer_list<std::pair<PlayerBase*, Vector3>> cast, PlayerBase& holder) {
        ClearPitch();
        // Everyone's physics is switched off first and then on again for the cast alone, so that a
        // scene does not inherit active players from the one before.
        for (PlayerBase* anybody : MatchManager::AllPlayers())
            anybody->PlayerController->SetIsPhysicsEnabled(false);
        for (const auto& [actor, position] : cast) {
            Place(*actor, position);
            actor->PlayerController->SetIsPhysicsEnabled(true);
            // Each actor faces the goal he attacks and stands still, whatever he was doing in the
            // previous scene.
            GameTeam::lookToBall(position + actor->GoalDirection(), *actor);
            actor->InstantStop();
        }
        match().MatchFlags = MatchStatus::Playing;
        // The ball is brought to the holder's feet before he takes it, so that he does not hold a
        // ball lying elsewhere.
        ball().ResetBall(holder.Position());
        ball().Hold(holder);
        // The user starts on slot 6 whoever holds the ball, and one frame passes before the test
        // acts.
        listener().SetActivePlayer(&player());
        RunFrames(1);
    }

    // A gamepad takes the stick as it is. On a keyboard each arrow key is set to 1 if the stick
    // leans its way and to 0 otherwise: left presses LeftArrow and releases the other three, and
    // an empty stick releases all four.
    static void Push(Vector2 stick) {
        const Device device = GetParam().device;
        if (device.IsGamepad())
            return Devices::Push({device, Control::LeftStick, stick});
        for (const auto& [key, way] : {std::pair{Control::RightArrow, Right},
                                       {Control::LeftArrow, -Right},
                                       {Control::UpArrow, Up},
                                       {Control::DownArrow, -Up}})
            Devices::Push({device, key, {Dot(stick, way) > 0 ? 1 : 0, 0}});
    }

    static void Tap(Control button) { Devices::Tap(GetParam().device, button); }

    // Returns once nobody holds the ball. The limit makes promptness part of each test that kicks.
    void Kick(Control button) {
        Tap(button);
        RunUntil([] { return !ball().HolderPlayer(); }, PromptKick);
    }

    // Height is dropped on both kinds of kick, so a lofted ball is judged by its heading over the
    // ground.
    static float DegreesOff(Vector3 direction) { return Angle(Flat(ball().Velocity()), direction); }
};

TEST_P(UserControlTest, ThePlayerAnswersTheStickWithinATenthOfASecondAndStopsWithIt) {
    SetScene({{&player(), Spot}}, player());
    for (const Vector2& stick : {Up, -Right, -Up, Right}) {
        // The stick's y becomes z on the pitch, which holds because the camera looks straight
        // across it.
        const Vector3 way{stick.x, 0, stick.y};
        const Vector3 start = player().Position();
        Push(stick);
        RunFor(0.1F);
        EXPECT_GT(Dot(player().Velocity(), way), 1);

        RunFor(0.9F);
        EXPECT_GT(Dot(player().Position() - start, way), 5);
        Push({});
        RunFor(1);
        EXPECT_LT(player().MoveSpeed(), 0.5F);
    }
}

TEST_P(UserControlTest, AStickHeldSinceAStumbleOrLetGoDuringThePauseStillCounts) {
    SetScene({{&player(), Spot}}, player());
    // The stick is pushed while the player cannot react and does not change afterwards. He must
    // therefore act on its current position once he recovers, not on the moment it moved.
    player().DisablePlayerForAWhile(0.4F);
    Push(Up);
    RunFor(1);
    EXPECT_GT(player().Velocity().z, 4);

    MatchPause::SetIsPaused(true);
    Push({});
    // The two inputs made during the pause are treated differently: the released stick counts
    // afterwards and stops the player, while the shot is dropped and he keeps the ball.
    Tap(GetParam().shoot);
    RunFrames(1);
    MatchPause::SetIsPaused(false);
    RunFor(1);
    EXPECT_LT(player().MoveSpeed(), 0.5F);
    EXPECT_TRUE(player().IsHoldingBall());
}

TEST_P(UserControlTest, APassLeavesPromptlyForTheTeamMatePointedAtWhoThenIsTheUsers) {
    EngineSettings::Current()->BallControlDifficultyCurveByImpactPulseCurve = AnimationCurve::Constant(0);
    // No team mate stands exactly where the stick points: slot 7 is about 8 degrees off, slot 8
    // about 14 and slot 3 about 5. The pass has to pick the man and not just follow the stick.
    for (const auto& [stick, slot] : {std::pair{Up, 7}, {-Up, 8}, {-Right, 3}}) {
        SetScene({{&player(), Spot}, {&player(7), {22, 0, 44}}, {&player(8), {17, 0, 18}}, {&player(3), {8, 0, 31}}},
                 player());
        PlayerBase& receiver = player(slot);
        Push(stick);
        Kick(GetParam().pass);
        // Letting go before the ball arrives keeps the stick from driving the receiver, who
        // becomes the user's player.
        Push({});

        RunUntil([] { return ball().HolderPlayer() != nullptr; }, 2);
        RunFrames(1);
        EXPECT_EQ(ball().HolderPlayer(), &receiver);
        EXPECT_EQ(match().activePlayer, &receiver);
    }
}

TEST_P(UserControlTest, AThroughBallIsPlayedAlongTheGroundAheadOfTheReceiverAndACrossThroughTheAir) {
    SetScene({{&player(), Spot}, {&player(7), {20, 0, 48}}}, player());
    Push(Up);
    Kick(GetParam().through);
    EXPECT_FALSE(ball().IsOnCrossMode());
    // The receiver stands straight up the pitch, so a pass to his feet would give 0. The sign
    // matters too: a ball played behind him would give a negative angle.
    EXPECT_GT(SignedAngle(player(7).Position() - Spot, Flat(ball().Velocity())), 12);

    RunFor(1);
    SetScene({{&player(), Spot}, {&player(7), {20, 0, 52}}}, player());
    // The stick still points up from the first kick, which is what directs the cross at the
    // receiver, now 22 m away.
    Kick(GetParam().crossOrTackle);
    EXPECT_TRUE(ball().IsOnCrossMode());
    EXPECT_GT(ball().Velocity().y, 5);
    EXPECT_LT(DegreesOff(player(7).Position() - Spot), 15);
}

TEST_P(UserControlTest, AShotTurnsThePlayerRoundAndFindsTheGoalWhateverTheStickSays) {
    SetScene({{&player(), {70, 0, 26}}}, player());
    Push(-Right);
    // Gives him time to turn and run away from the goal, so that the shot really starts with his
    // back to it.
    RunFor(0.4F);

    Kick(GetParam().shoot);

    RunUntil([] { return match().homeTeamScore == 1; }, 1.5F);
}

TEST_P(UserControlTest, APassThatWasCutShortDoesNotAnswerTheNextPress) {
    const auto setScene = [this] {
        SetScene({{&player(), Spot}, {&player(3), {8, 0, 30}}, {&player(7), {20, 0, 44}}}, player());
    };
    setScene();
    Push(-Right);
    Tap(GetParam().pass);
    RunFrames(1);
    // Makes sure that the first pass is interrupted before its kick. Otherwise the second half
    // would prove nothing about a leftover pass.
    ASSERT_EQ(player().ballHitAnimationEvent(), BallHitAnimationEvent::None); // He is still turning.

    Push(Up);
    setScene();
    Kick(GetParam().pass);

    // The stick pointed left for the first press and up for the second. A leftover pass would
    // leave about 90 degrees off.
    EXPECT_LT(DegreesOff(Axis::Forward), 20);
}

TEST_P(UserControlTest, TheTackleButtonHuntsTheHolderAndSlidesAndLettingGoEndsItEvenInMidSlide) {
    PlayerBase& holder = *away().GamePlayers[9];
    SetScene({{&player(), Spot}, {&holder, {32, 0, 30}}}, holder);
    // SetScene has just enabled him with the rest of the cast, so this must come after it.
    holder.PlayerController->SetIsPhysicsEnabled(false); // He faces the user and does nothing.
    EventLog<PlayerSlideTackleEvent> slides;

    // The button is held down and not tapped, because the hunt lasts only as long as the press.
    Devices::Press(GetParam().device, GetParam().crossOrTackle);
    RunUntil([&] { return slides.Count() == 1; }, 3);
    EXPECT_EQ(slides.payloads[0].Player, &player());

    Devices::Release(GetParam().device, GetParam().crossOrTackle);
    RunFrames(1);
    EXPECT_EQ(player().ActiveBehaviour, nullptr);
}

TEST_P(UserControlTest, SwitchingTakesTheManForALooseBallButNeverLeavesTheHolderOrPicksTheKeeper) {
    SetScene({{&player(), Spot}, {&player(0), {3, 0, 30}}, {&player(3), {10, 0, 40}}}, player());
    Tap(GetParam().changePlayer);
    RunFrames(1);
    EXPECT_EQ(match().activePlayer, &player());

    // The keeper is nearest to this ball at about 3.6 m, ahead of slot 3 at about 8.9 m and the
    // current player at about 14 m. Choosing slot 3 shows that the keeper is passed over.
    SendBall(nullptr, {6, 0.1F, 32}, {});
    Tap(GetParam().changePlayer);
    RunFrames(1);
    EXPECT_EQ(match().activePlayer, &player(3));
}

TEST_P(UserControlTest, TacticsStepRoundInBothDirections) {
    using enum TacticPresetTypes;
    EventLog<TeamChangedTactic> changes;
    const Controller& buttons = GetParam();
    // Three steps up and one down. The third step goes from Offensive round to ParkTheBus, and the
    // step down crosses the same seam backwards.
    for (const Control button : {buttons.tacticUp, buttons.tacticUp, buttons.tacticUp, buttons.tacticDown})
        Tap(button);
    RunFrames(1);

    const auto is = [](TacticPresetTypes preset) { return testing::Field(&TeamChangedTactic::TacticPreset, preset); };
    // The log hears both teams, so changes made by the opponent are removed before the order is
    // compared.
    std::erase_if(changes.payloads, [](const TeamChangedTactic& change) { return change.Team != &home(); });
    EXPECT_THAT(changes.payloads, testing::ElementsAre(is(HighPressure), is(Offensive), is(ParkTheBus), is(Offensive)));
    EXPECT_EQ(home().Team->TacticPresetType, Offensive);
}

TEST_P(UserControlTest, ThePlayerPullsUpBeforeTheBoards) {
    SetScene({{&player(), {20, 0, 12}}}, player());
    // Moves the ball away from him, so that he runs freely and no throw-in interrupts the run.
    ball().ResetBall({70, 0, 50});
    Push(-Up);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        // Checked in each frame, since he might overshoot and come back. The touchline is at z =
        // 0, and the check after the loop makes sure that he does get more than a metre beyond it.
        ASSERT_GT(player().Position().z, -3.5F);
    }
    EXPECT_LT(player().Position().z, -1);
}

TEST_P(UserControlTest, AThrowInLeavesThoughTheStickStillPointsAtNobody) {
    Kick(GetParam().pass);
    // Sent in the name of an opponent, which makes the throw-in the home side's.
    SendBall(away().GamePlayers[2], {30, 0.2F, 0.5F}, {0, 0, -10});
    RunUntilStatus(MatchStatus::WaitingForKickOff);
    Push(-Up);
    RunFor(1);
    Tap(GetParam().pass);
    RunFor(1.5F);
    EXPECT_EQ(match().MatchFlags, MatchStatus::Playing);
}

TEST_P(UserControlTest, AShotFromTheEdgeOfTheAreaIsAFairChance) {
    constexpr int Shots = 40;
    // The fixture turned the error off. A fair chance needs the misses that it brings.
    EngineSettings::Current()->IsDirectionErrorEnabled = true;
    match().matchSpeed = 0;
    PlayerBase& striker = player(10);
    for (int shot = 0; shot < Shots; ++shot) {
        // The spots run from z = 26 to 34, and the keeper shifts a fifth of the way from the
        // middle toward them: for z = 26 he stands at 29.2. A defender starts 5 m behind the
        // striker.
        const Vector3 spot{68, 0, 26 + shot % 9};
        const Vector3 keeper{82, 0, Lerp(30, spot.z, 0.2F)};
        SetScene({{&striker, spot}, {away().GamePlayers[0], keeper}, {away().GamePlayers[2], spot - Vector3(5, 0, 0)}},
                 striker);
        Tap(GetParam().shoot);
        RunFor(1.2F);
        // A goal may freeze the match, and the next scene must not be set up until that is over.
        RunUntil([] { return !HasFlag(match().MatchFlags, MatchStatus::Freeze); });
        // Whoever went down gets up again before the next shot.
        match().PlaceBall({5, 0, 2});
        RunFor(2.5F);
    }
    // Integer division makes the limits 5 and 26 goals out of 40, wide enough for luck but not for
    // a keeper who saves everything or nothing.
    EXPECT_THAT(match().homeTeamScore, testing::AllOf(testing::Ge(Shots / 8), testing::Le(Shots * 2 / 3)));
}

TEST_P(UserControlTest, TheKickOffAThrowInAndACornerWaitForTheUser) {
    // The three idle seconds show that nobody takes the kick for the user. Only after his button
    // may the match return to Playing.
    const auto take = [this](Control button, Vector2 stick) {
        RunUntilStatus(MatchStatus::WaitingForKickOff);
        Push(stick);
        RunFor(3);
        EXPECT_EQ(match().MatchFlags, MatchStatus::WaitingForKickOff);
        EXPECT_EQ(match().activePlayer, ball().HolderPlayer());
        Kick(button);
        Push({});
        RunFor(0.3F);
        EXPECT_EQ(match().MatchFlags, MatchStatus::Playing);
    };
    PlayerBase* opponent = away().GamePlayers[2];

    take(GetParam().pass, -Right);
    EXPECT_LT(ball().Position().x, match().CentreSpot().x - 2);

    SendBall(opponent, {30, 0.2F, 0.5F}, {0, 0, -10});
    RunUntil([] { return ball().HolderPlayer() && ball().HolderPlayer()->IsThrowHolder; });
    take(GetParam().pass, Up);
    EXPECT_GT(ball().Position().z, 2);

    SendBall(opponent, {84.5F, 0.2F, 5}, {10, 0, 0});
    RunUntil([] { return ball().HolderPlayer() && ball().HolderPlayer()->IsCornerHolder; });
    take(GetParam().crossOrTackle, Up);
    EXPECT_TRUE(ball().IsOnCrossMode());
    // goalNet2 is the goal that the home side attacks, so this tells a corner into the area from
    // one kicked anywhere else.
    EXPECT_LT(Distance(ball().CrossTarget(), match().goalNet2->Position()), 22);
}

TEST_P(UserControlTest, AUserWhoIdlesBesideTheOpposingKeeperDoesNotHoldUpTheMatchForEver) {
    PlayerBase& keeper = *away().GamePlayers[0];
    SetScene({{&player(), {76, 0, 26}}, {&keeper, {82, 0, 30}}}, player());
    // SetScene gave the ball to the user's player, so it is moved and handed over to the keeper
    // afterwards.
    ball().ResetBall(keeper.Position());
    ball().Hold(keeper);
    ASSERT_TRUE(keeper.IsGKUntouchable());

    RunFor(4);
    // He waits at first because the user stands about 7 m away, but the patience must end: the
    // ball has to be in the air within six more seconds.
    EXPECT_TRUE(keeper.IsHoldingBall());
    RunUntil([] { return ball().IsOnCrossMode(); }, 6);
}

INSTANTIATE_TEST_SUITE_P(Bindings, UserControlTest, testing::Values(Keyboard, Gamepad),
                         [](const auto& info) { return info.param.name; });

using UserArrowTest = UserControlTest;

// These run under the alias as plain TEST_F tests, so GetParam() has no value here and neither
// Push, Tap nor Kick may be called.
TEST_F(UserArrowTest, ItStandsOverThePlayerOrAtTheEdgeTowardHim) {
    const Vector3 ballOnScreen = Camera::Main()->WorldToScreenPoint(ball().Position());
    const auto arrowFor = TeamInputListener::GetArrowIndicatorPositionAndAngle;

    EXPECT_EQ(arrowFor({50, 300, 9}).position, Vector2(50, 300));
    EXPECT_TRUE(NearlyEqual(arrowFor({50, 300, 9}).rotation * Axis::Right, -Axis::Up));

    const auto [position, rotation] = arrowFor(ballOnScreen + Vector3(2000, 200, 0));
    EXPECT_NEAR(position.x, Screen::Width() - 49.5F, 0.5F);
    // The point lies 2000 to the right of the ball and 200 above it, a slope of one in ten. The
    // arrow must sit where that line meets the inset right edge, not at the point's own height.
    EXPECT_NEAR(position.y, ballOnScreen.y + (position.x - ballOnScreen.x) / 10, 0.1F);
    EXPECT_LT(Angle(rotation * Axis::Right, {10, 1, 0}), 0.1F);

    // Here the way to him hardly crosses the screen, or is no way at all.
    EXPECT_LT(arrowFor({-1, ballOnScreen.y, 1e9F}).position.x, 50.1F);
    // A position without a usable number must still give a finite place, because NaN would spread
    // into the arrow's layout.
    EXPECT_TRUE(IsFinite(Vector3(arrowFor(Vector3{std::nanf("")}).position, 0)));
}

TEST_F(UserArrowTest, ItHidesAtHalfTimeAndGoesWithItsMatchAsTheHandlersDo) {
    const Ref<InputPointer> arrow = Scenes::Find<InputPointer>();
    EXPECT_EQ(arrow->group->alpha, 1);
    match().finishFirstTime();
    RunFrames(1);
    EXPECT_EQ(arrow->group->alpha, 0);

    game.UnloadMatch();
    RunFrames(1);
    EXPECT_EQ(arrow.Get(), nullptr);

    // A user's match is started and unloaded, then one without a user follows. Handlers left over
    // from the first would still answer the key and change a tactic in the second.
    StartMatch({.userTeam = MatchCreateRequest::UserTeam::Home});
    game.UnloadMatch();
    StartMatch();
    EventLog<TeamChangedTactic> changes;
    RunFrames(1);
    // Drops what the start of the match itself announced, so that the count belongs to the key
    // press alone.
    changes.payloads.clear();
    Devices::Tap(Keyboard.device, Keyboard.tacticUp);
    RunFrames(1);
    EXPECT_EQ(changes.Count(), 0);
}

} // namespace
} // namespace Velmora::Testing
