/*
 * Checks the footballer's animations by sampling bones, ball points and events while time is
 * advanced. Tests set animator parameters or triggers, run frames and then measure: the moment of
 * a kick, the gap between foot and ball, the slip of a planted foot, the direction of the gaze or
 * the grip of the hands. Positions from ModelPose are relative to the model, so they have to be
 * transformed by the body before they say anything about the ground.
 */
#include "Code/MatchEngine/Graphics/HeadLook.h"
#include "Code/MatchEngine/Graphics/IKController.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimatorVariable.h"
#include "Platform/Core/Enum.h"
#include "Tests/Content/Footballer/FootballerFixture.h"

namespace Velmora::Testing {
namespace {

using Variable = MatchEngine::PlayerAnimatorVariable;
using enum Variable;
using FootballerMotion = FootballerFixture;

constexpr int BallAtFeet = 2;

int Hash(Variable variable) {
    return AnimatorHash(EnumName(variable));
}

void Steer(Animator& animator, Vector3 velocity) {
    // The direction goes in as a unit vector and the pace separately, so heading and speed can be
    // varied independently.
    animator.SetFloat(Hash(Horizontal), Normalized(velocity).x);
    animator.SetFloat(Hash(Vertical), Normalized(velocity).z);
    animator.SetFloat(Hash(MoveSpeed), Length(velocity));
}

TEST_F(FootballerMotion, EveryBallHitReachesItsKickFrameOnceWhateverComesBeforeOrAfter) {
    const auto isBallHit = [](std::string_view name) { return name.ends_with("_R") || name.ends_with("_L"); };
    Animator& animator = SpawnModel().animator;
    int kicks = 0;
    animator.onEvent.Add([&](std::string_view name) { kicks += name == Content::BallHitEventName; });

    for (const auto& [hit, hitName] : EnumMembers<Variable>()) {
        // The enum value of Pass_R serves as an offset into the list of members, so the variables
        // before it, which are not actions, are left out. This needs values that count up from 0
        // without gaps.
        for (const auto& [other, otherName] : EnumMembers<Variable>().subspan(ToInt(Pass_R))) {
            if (!isBallHit(hitName) || other == IsHappy)
                continue;
            SCOPED_TRACE(fmt::format("{} with {}", hitName, otherName));
            const auto start = [&](Variable variable) {
                variable == ThrowInIdle ? animator.SetBool(Hash(variable), true) : animator.SetTrigger(Hash(variable));
            };
            start(other);
            RunFrames(3);
            // Counting starts only after the other action has run for three frames. If that was a
            // ball hit too, its own kick is still to come and must be cut off, or it would be
            // counted as well.
            kicks = 0;
            start(hit);
            RunFrames(3);
            if (!isBallHit(otherName))
                start(other);
            RunFrames(5);
            // Eight frames after the other action began, or five after it was repeated, no kick
            // may have come. Ten frames later there must be exactly one, even if the other action
            // was triggered again after the hit.
            EXPECT_EQ(kicks, 0);
            RunFrames(10);
            EXPECT_EQ(kicks, 1);

            animator.SetBool(Hash(ThrowInIdle), false);
            RunFor(2.5F);
            EXPECT_EQ(kicks, 1);
            // The same animator goes on to the next pair, so it has to be back in its resting
            // state first.
            EXPECT_EQ(animator.CurrentStateHash(0), AnimatorHash("Locomotion"));
        }
    }
}

TEST_F(FootballerMotion, TheFootOrTheHeadMeetsTheBallAtTheKickFrame) {
    using enum HumanBone;
    constexpr std::pair<Variable, HumanBone> Hits[]{
        {Pass_R, RightToes},     {Pass_L, LeftToes},   {LongBall_L, LeftToes}, {Shoot_R, RightToes},
        {GKDegage_R, RightToes}, {Volley_L, LeftToes}, {Header_R, Head},       {GroundHeader_L, Head}};
    for (const std::pair<Variable, HumanBone>& hit : Hits) {
        const Content::FootballerModel model = SpawnModel();
        const auto ball = [&] { return model.ballPoints[BallAtFeet]->Position(); };
        // Starts at infinity so that the check also fails if the event never comes.
        float gap = Infinity;
        model.animator.onEvent.Add(
            [&](std::string_view) { gap = Distance(model.animator.BonePosition(hit.second), ball()); });
        model.animator.SetTrigger(Hash(hit.first));
        RunFor(0.45F);
        // The head's joint lies at the back of the jaw.
        EXPECT_LT(gap, hit.second == Head ? 0.32F : 0.2F) << EnumName(hit.first);
        EXPECT_LT(ball().y, 0.15F) << EnumName(hit.first);
    }
}

TEST_F(FootballerMotion, APlantedFootHoldsTheGroundAtEveryPaceHeadingAndSize) {
    constexpr float Step = 0.005F;
    constexpr float FlatOnTheGround = 0.035F;
    for (const float speed : {1.3F, 2.2F, 3.0F, 4.2F, 6.0F, 7.0F}) {
        for (const float heading : {0.0F, 20.0F, 90.0F, 180.0F, -135.0F}) {
            Animator& animator = SpawnModel().animator;
            SceneObject& body = *animator.Object().Parent();
            const float girth = heading == 0 ? 1.2F : 1;
            body.SetLocalScale({girth, 1, girth});
            const Vector3 velocity = Yaw(heading) * Axis::Forward * speed;
            Steer(animator, velocity);

            std::vector<float> slips;
            // The first slip is measured from this default value and may be far off. The median
            // taken below is not disturbed by one such sample.
            Vector3 before;
            // 400 steps of 0.005 s cover two seconds. The body is moved by hand at the exact
            // velocity, so a foot that truly stands still in the world must move backwards in the
            // model at the same pace.
            for (int step = 0; step < 400; ++step) {
                body.SetPosition(body.Position() + velocity * Step);
                animator.Advance(Step);
                const Vector3 toes = body.TransformPoint(animator.ModelPose()[HumanBone::RightToes].position);
                ASSERT_GT(toes.y, 0) << speed << " m/s at " << heading;
                if (toes.y < FlatOnTheGround)
                    slips.push_back(Length(Flat(toes - before)) / Step);
                before = toes;
            }
            ASSERT_GT(slips.size(), 40U) << speed << " m/s at " << heading;
            std::ranges::sort(slips);
            // Half of the samples on the ground may slip by no more than 12 percent of the running
            // speed, which is 0.84 m/s at 7 m/s. The median leaves room for the moments of landing
            // and pushing off.
            EXPECT_LT(slips[slips.size() / 2], speed * 0.12F) << speed << " m/s at " << heading;
        }
    }
}

TEST_F(FootballerMotion, AStandingPlayerWhoIsPlacedElsewhereTakesNoStep) {
    Animator& animator = SpawnModel().animator;
    const Vector3 standing = animator.ModelPose()[HumanBone::LeftFoot].position;
    animator.SetFloat(Hash(MoveSpeed), 0.5F);
    // The jump covers about 36 metres at once. If the stride followed the distance travelled, it
    // would swing the legs, but the foot may move only 5 mm within the model.
    animator.Object().Parent()->SetPosition({30, 0, 20});
    RunFrames(2);
    EXPECT_LT(Distance(animator.ModelPose()[HumanBone::LeftFoot].position, standing), 0.005F);
}

TEST_F(FootballerMotion, TheHeadLooksLevelAndAtMostFortyDegreesAside) {
    const Content::FootballerModel model = SpawnModel();
    const Vector3 head = model.animator.BonePosition(HumanBone::Head);
    // The first target is almost straight behind, slightly to the right, and is limited to 40
    // degrees. The second lies 90 degrees to the left and gives -40. For the third only x and z
    // count: the arctangent of 2 / 9 is about 12.5 degrees, and the height of 30 is ignored.
    for (const auto& [target, angle] :
         {std::pair{Vector3{0.1F, 0, -9}, 40.0F}, {{-9, 0, 0}, -40}, {{2, 30, 9}, 12.5F}}) {
        model.headLook.SetTarget(1, head + target, 1);
        EXPECT_LT(Distance(model.headLook.target, head + Yaw(angle) * Axis::Forward * 2.0F), 0.01F);
        const Vector3 gaze = model.animator.ModelPose()[HumanBone::Head].rotation * Axis::Forward;
        EXPECT_NEAR(SignedAngle(Axis::Forward, Flat(gaze)), angle, 2);
    }
}

TEST_F(FootballerMotion, AKeeperKeepsBothHandsOnTheBallThroughADive) {
    const Content::FootballerModel model = SpawnModel();
    model.ikController.LerpTo(1);
    model.animator.SetTrigger(Hash(GKJumpLeft));
    float leftmost = 0;
    for (int step = 0; step < 12; ++step) {
        RunFor(0.2F);
        const Vector3 ball = model.ballPoints[0]->Position();
        leftmost = std::min(leftmost, ball.x);
        for (const HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand})
            EXPECT_LT(Distance(model.animator.ModelPose()[hand].position, ball), 0.22F) << step;
    }
    // Makes sure that the ball really went along to the left. Hands resting on a ball that never
    // moved would pass the checks above.
    EXPECT_LT(leftmost, -1);
}

TEST_F(FootballerMotion, LettingGoStopsTheGripThatWasClosing) {
    auto& hands = SpawnModel().ikController;
    hands.LerpTo(1);
    RunFrames(1);
    const float partial = hands.GetFloat();
    ASSERT_GT(partial, 0);
    ASSERT_LT(partial, 1);

    hands.LerpTo(0);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // If the closing movement were still running beside the opening one, the value would climb
        // past the point where it was interrupted.
        EXPECT_LT(hands.GetFloat(), partial);
    }
    EXPECT_EQ(hands.GetFloat(), 0);
}

} // namespace
} // namespace Velmora::Testing
