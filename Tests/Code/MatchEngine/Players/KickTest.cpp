/*
 * Follows a kick from the order to the moment the ball leaves. Pass and Shoot arm the kick, and
 * the ball stays with the kicker until the kick frame of the chosen clip. Tests therefore give him
 * the ball, order the kick and run frames, then either wait for the launch or get in its way.
 * Where a test kicks several times, Recover comes in between, so that neither the clip nor the
 * ball carries over into the next round.
 */
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallHitAnimations.h"
#include "Platform/Animation/Animator.h"
#include "Tests/Code/MatchEngine/Players/DrillFixture.h"

namespace Velmora::Testing {
namespace {

using Variable = PlayerAnimatorVariable;

const Vector3 Spot{15, 0, 30};

class KickTest : public DrillFixture {
protected:
    void SetUp() override {
        DrillFixture::SetUp();
        // With the error off, launch directions can be compared with the aim to within a degree or
        // two.
        settings().IsDirectionErrorEnabled = false;
        Stand(kicker(), Spot);
    }

    static PlayerBase& kicker() { return Home(5); }
    static PlayerAnimator& animator() { return kicker().PlayerController->Animator(); }
    static bool IsArmed() { return kicker().ballHitAnimationEvent() != BallHitAnimationEvent::None; }
    static bool IsPlaying(Variable clip) { return animator().IsCurrentClipBlocker(std::array{ToString(clip)}); }

    /// The velocity with which the ball leaves.
    Vector3 AwaitLaunch() {
        // Stops as soon as he lets go, so that the velocity is read before the flight has had time
        // to change it.
        RunUntil([] { return !kicker().IsHoldingBall(); }, 1);
        return ball().Velocity();
    }

    void Recover() {
        match().PlaceBall({60, 0, 2});
        StandBy(kicker());
        // As long as the wait in the drill's SetUp, for the clip to end and the momentum to go.
        RunFor(2);
    }
};

TEST_F(KickTest, APassLeavesAtTheKickFrameAndSendsItsReceiverForTheBall) {
    const Vector3 point = Spot + Vector3(15, 0, 5);
    kicker().Pass(point, 1);
    EXPECT_FALSE(IsArmed()) << "He has no ball yet.";

    GiveBall(kicker());
    kicker().PassingTarget = &Home(6);
    kicker().Pass(point, 1);
    // Three frames in, the kick is armed but its kick frame has not come, so he must still have
    // the ball.
    RunFrames(3);
    EXPECT_TRUE(IsArmed() && kicker().IsHoldingBall());

    const Vector3 velocity = AwaitLaunch();
    // Both directions are flattened, so the height of the pass does not count.
    EXPECT_LT(Angle(Flat(velocity), Flat(point - ball().Position())), 1);
    EXPECT_FALSE(IsArmed());
    EXPECT_EQ(kicker().PassingTarget, nullptr);
    ASSERT_NE(Home(6).ActiveBehaviour, nullptr);
    EXPECT_EQ(Home(6).ActiveBehaviour->Name(), "BallChasingWithoutCondition");
}

TEST_F(KickTest, TheBallsHeightAndTheKicksSideChooseTheAnimation) {
    // A sideways value above zero calls for a right-hand clip, one below zero for a left-hand
    // clip. At a height of 1.6 a shot is volleyed and a pass is headed. The last row has the ball
    // just as high as the header above it, but he has held it for 0.2 seconds and so plays an
    // ordinary pass.
    const struct {
        float height;
        float heldFor;
        bool isShot;
        float sideways;
        Variable clip;
    } cases[] = {
        {0.11F, 0, true, 5, Variable::Shoot_R},       {0.11F, 0, false, -5, Variable::Pass_L},
        {1.3F, 0, true, 5, Variable::GroundHeader_R}, {1.6F, 0, true, -5, Variable::Volley_L},
        {1.6F, 0, false, 5, Variable::Header_R},      {2, 0, true, 5, Variable::Header_R},
        {2, 0.2F, false, 5, Variable::Pass_R},
    };
    for (const auto& [height, heldFor, isShot, sideways, clip] : cases) {
        GiveBall(kicker());
        RunFor(heldFor);
        // Set after the wait, so that the row's height is the one in force when the kick is
        // ordered.
        ball().rigidbody->SetPosition(Spot + Axis::Up * height);
        const Vector3 direction{20, 0, sideways};
        // Shoot takes a direction and Pass a point on the pitch, hence the added Spot.
        isShot ? kicker().Shoot(direction) : kicker().Pass(Spot + direction, 1);
        RunFrames(2);
        EXPECT_TRUE(IsPlaying(clip)) << ToString(clip) << " at " << height;
        Recover();
    }
}

TEST_F(KickTest, AHeaderSoftensAShotButLeavesAPassItsTarget) {
    GiveBall(kicker(), 2);
    kicker().Shoot({20, 0, 0});
    // The header itself puts him out of action for a while; he is back by the end of Recover.
    EXPECT_FALSE(kicker().IsPhysicsEnabled());
    EXPECT_NEAR(AwaitLaunch().x, 20 * EngineOptions_BallHitAnimations::Current()->Header_VelMulti, 0.01F);
    Recover();
    EXPECT_TRUE(kicker().IsPhysicsEnabled());

    GiveBall(kicker(), 2);
    kicker().Pass(Spot + Vector3(15, 0, 0), 1);
    // Unlike the shot, the headed pass is checked for its direction and not for a scaled speed.
    EXPECT_LT(Angle(Flat(AwaitLaunch()), Axis::Right), 2);
}

TEST_F(KickTest, AThrowInReachesNoFartherThanFifteenMetres) {
    const auto throwSpeed = [&](float distance) {
        // The flag and the idle pose together make him a thrower, and the throw has to clear both.
        kicker().IsThrowHolder = true;
        animator().SetBool(Variable::ThrowInIdle, true);
        GiveBall(kicker());
        RunFor(1);
        kicker().Pass(Spot + Vector3(distance, 0, 0), 1);
        const float speed = Length(AwaitLaunch());
        EXPECT_FALSE(kicker().IsThrowHolder || animator().GetBool(Variable::ThrowInIdle));
        Recover();
        return speed;
    };
    const float longest = throwSpeed(15);
    // A target at 25 metres gets the speed of one at 15, while one at 8 is thrown clearly more
    // softly.
    EXPECT_NEAR(throwSpeed(25), longest, 0.05F);
    EXPECT_LT(throwSpeed(8), longest - 1);
}

TEST_F(KickTest, EveryBallHitReachesItsKickFrameFromEveryState) {
    // Advanced by hand in steps of 0.01 seconds without running match frames, which keeps the many
    // combinations below quick and evenly timed.
    Animator& raw = *animator().Object().Get<Animator>();
    int kickFrames = 0;
    raw.onEvent.Add(kicker(), [&](std::string_view event) { kickFrames += event == "BallHitEvent"; });
    const auto play = [&](float seconds) {
        for (float played = 0; played < seconds; played += 0.01F)
            raw.Advance(0.01F);
    };

    // Relies on the order of the enum: the 26 members from Pass_R on have to be the clips and
    // poses meant here.
    const auto states = EnumMembers<Variable>().subspan(ToInt(Variable::Pass_R), 26);
    for (const auto& [hit, hitName] : states) {
        // The side suffix marks the ball hits. The other members still serve as states to start
        // from.
        if (!hitName.ends_with("_R") && !hitName.ends_with("_L"))
            continue;
        for (const auto& [state, stateName] : states) {
            for (const float into : {0.0F, 0.04F, 0.12F, 0.5F}) {
                const bool isPose = state == Variable::ThrowInIdle || state == Variable::IsHappy;
                // Poses are switches that stay on until cleared, whereas the other states are
                // triggered once.
                isPose ? animator().SetBool(state, true) : animator().SetTrigger(state);
                play(into);
                // The throw-in pose is ended before the hit. IsHappy stays on until after the
                // checks, so the hit has to break through it.
                animator().SetBool(Variable::ThrowInIdle, false);
                animator().SetTrigger(hit);

                kickFrames = 0;
                // The kick frame may not come within about 0.14 seconds of the trigger and must
                // have come exactly once by about 0.32, whatever was playing before.
                play(0.14F);
                EXPECT_EQ(kickFrames, 0) << hitName << " after " << into << " s of " << stateName;
                play(0.18F);
                EXPECT_EQ(kickFrames, 1) << hitName << " after " << into << " s of " << stateName;
                animator().SetBool(Variable::IsHappy, false);
            }
        }
    }
}

TEST_F(KickTest, AKickThatIsCutShortOrOvertakenIsDropped) {
    // The stalled animator has to stay last, because nothing in the loop switches it on again.
    // With no kick frame to come, the armed kick must lapse by itself within the second that
    // follows.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"a stumble", [] { kicker().Struggle(); }},
        {"a new holder", [] { GiveBall(Away(5)); }},
        {"a restart", [] { kicker().ClearRestartState(); }},
        {"a stalled animator", [] { animator().Object().Get<Animator>()->SetEnabled(false); }},
    };
    for (const auto& [name, happen] : mishaps) {
        GiveBall(kicker());
        kicker().Shoot({20, 0, 0});
        RunFrames(2);
        ASSERT_TRUE(IsArmed()) << name;
        happen();
        StandBy(kicker());
        RunFor(1);
        EXPECT_FALSE(IsArmed()) << name;
        // The shot would have left at about 20, so a speed under 5 shows that it was never struck.
        EXPECT_LT(Length(ball().Velocity()), 5) << name;
        Recover();
    }
}

TEST_F(KickTest, NoKickStartsWhileHeIsOnTheGround) {
    animator().SetTrigger(Variable::Tackled);
    // Lets the fall begin before the cross is ordered.
    RunFrames(1);
    GiveBall(kicker());
    kicker().Cross(Spot + Vector3(20, 0, 0));
    EXPECT_FALSE(IsArmed());
}

} // namespace
} // namespace Velmora::Testing
