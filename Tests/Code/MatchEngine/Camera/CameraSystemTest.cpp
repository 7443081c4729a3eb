/*
 * Checks the match cameras by pointing them at a bare scene object and asking where points of the
 * pitch land on the screen. The fixture builds the camera rig without a match, and CutTo moves the
 * target before it switches, so the picture is already settled when InPicture measures it. The
 * remaining tests cover the glide after a cut, the curve that limits a camera's travel, and the
 * transition that covers the picture.
 */
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/CameraTransition/CameraTransition.h"
#include "Code/MatchEngine/Camera/StadiumCamera.h"
#include "Content/Match/CameraRig.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Widgets/RawImage.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using MatchEngine::Cameras::StadiumCamera;

class CameraSystemTest : public RuntimeFixture {
protected:
    // The cameras are registered before the rig is added, and two frames pass before the target is
    // set. The target exists by then because member initialisers run before this body.
    CameraSystemTest() {
        Content::RegisterMatchCameras();
        Content::AddCameraRig(SceneObject::Create("Root"));
        RunFrames(2);
        Cameras().SetTarget(&target);
    }

    static CameraSystem& Cameras() { return *CameraSystem::Current(); }

    // The target has to move first: a switch jumps to where the target is, while a later move is
    // only followed gradually.
    void CutTo(const std::string& camera, Vector3 point) {
        target.SetPosition(point);
        Cameras().SwitchCamera(camera);
        RunFrames(2);
    }

    /// 0..1 across the screen and up it.
    static Vector2 InPicture(Vector3 point) {
        return Vector2(Cameras().camera->WorldToScreenPoint(point)) / Screen::Size();
    }

    SceneObject& target = SceneObject::Create("Target");
};

TEST_F(CameraSystemTest, ASwitchCutsAndAfterwardsTheCameraGlides) {
    EXPECT_EQ(Cameras().CurrentCameraType(), "Stadium");
    CutTo("Tele", {20, 0, 30});
    EXPECT_EQ(Cameras().Object().Position().x, 20);
    const float fieldOfView = Cameras().camera->fieldOfView;

    target.SetPosition({29, 0, 30});
    Cameras().ZoomMultiplier = 0.1F;
    RunFrames(1);
    // One frame closes a fifth of the gap of 9, so the camera stands at 21.8 and not at 29.
    EXPECT_NEAR(Cameras().Object().Position().x, 20 + 9 * 0.2F, 1e-3F);
    RunFor(5);
    EXPECT_NEAR(Cameras().Object().Position().x, 29, 0.01F);
    // A zoom multiplier of 0.1 divides the field of view by 1 + 0.1, and the zoom too needs time
    // to arrive.
    EXPECT_NEAR(Cameras().camera->fieldOfView, fieldOfView / 1.1F, 0.01F);
}

TEST_F(CameraSystemTest, AnUnknownNameLeavesTheCameraStandingUntilTheNextSwitch) {
    CutTo("Tele", {20, 0, 30});
    CutTo("Blimp", {60, 0, 30});
    // With no current camera nothing follows the target, so the view stays at 20 although the
    // target is now at 60.
    EXPECT_EQ(Cameras().CurrentCamera(), nullptr);
    EXPECT_EQ(Cameras().Object().Position().x, 20);

    CutTo("Tele", {60, 0, 30});
    EXPECT_EQ(Cameras().Object().Position().x, 60);
}

TEST_F(CameraSystemTest, EveryCameraKeepsTheBallWellInsideThePictureAllOverThePitch) {
    // Leaves a margin of 12 percent at each edge of the picture. The points tested lie a quarter
    // of the pitch apart and include its lines and corners.
    const Rect safe{{0.12F, 0.12F}, {0.88F, 0.88F}};
    for (const char* camera : {"Broadcast", "Stadium", "Tele", "StadiumHigh", "Corner"})
        for (float x = 0; x <= Content::PitchLayout::Length; x += Content::PitchLayout::Length / 4.0F)
            for (float z = 0; z <= Content::PitchLayout::Width; z += Content::PitchLayout::Width / 4.0F) {
                CutTo(camera, {x, 0, z});
                const Vector2 seen = InPicture({x, 0, z});
                EXPECT_TRUE(safe.Contains(seen)) << fmt::format("{} shows ({}, {}) at {}", camera, x, z, seen);
            }
}

TEST_F(CameraSystemTest, ABallOnTheNearTouchlineIsAboveTheMinimap) {
    for (const char* camera : {"Broadcast", "Stadium", "Tele", "StadiumHigh"}) {
        CutTo(camera, {42, 0, 0});
        EXPECT_GT(InPicture({42, 0, 0}).y, 0.26F) << camera;
    }
}

TEST_F(CameraSystemTest, TheBroadcastCameraShowsAFootballerAtAboutATwelfthOfThePicture) {
    for (const Vector3& feet : {Vector3{42, 0, 2}, {42, 0, 30}, {42, 0, 58}, {8, 0, 30}, {80, 0, 5}}) {
        CutTo("Broadcast", feet);
        // Feet and a head 1.85 above them are projected separately. The difference must lie
        // between 0.07 and 0.10 of the picture's height, and a twelfth is about 0.083.
        EXPECT_NEAR(InPicture(feet + Axis::Up * 1.85F).y - InPicture(feet).y, 0.085F, 0.015F)
            << fmt::format("{}", feet);
    }
}

TEST(StadiumCameraTest, ALimitsCurveSaysHowFarFromTheMiddleTheCameraGoes) {
    // The middle of 20 and 60 is 40. The value 70 is first limited to 60, and the curve then
    // scales its distance from the middle: 0 leaves 40, while 2 would overshoot and is held at 60.
    EXPECT_EQ(StadiumCamera::ClampWithCurve(70, 20, 60, AnimationCurve::Constant(0)).result, 40);
    EXPECT_EQ(StadiumCamera::ClampWithCurve(70, 20, 60, AnimationCurve::Constant(2)).result, 60);
    // 30 lies a quarter of the way from 20 to 60, so the linear curve gives 0.25. The distance
    // from the middle, -10, shrinks to -2.5, which makes 37.5.
    const auto [result, t] = StadiumCamera::ClampWithCurve(30, 20, 60, AnimationCurve::Linear());
    EXPECT_FLOAT_EQ(t, 0.25F);
    EXPECT_FLOAT_EQ(result, 37.5F);
}

TEST_F(CameraSystemTest, ATransitionCoversThePictureAtOnceAndFadesEvenWhileTimeStandsStill) {
    CameraTransition& transition = *CameraTransition::Current();
    // With the scale at zero scaled time does not advance, so a fade that relied on it would never
    // finish.
    Time::SetScale(0);
    int completions = 0;

    transition.StartTransition([&] { ++completions; });
    EXPECT_GT(transition.GetFloat(), 0.95F);
    EXPECT_NE(transition.rawImage->texture, nullptr);
    // The camera must be drawing to the screen again once the picture has been taken, or the view
    // would stay frozen behind the fade.
    EXPECT_EQ(Cameras().camera->targetTexture, nullptr);

    RunFor(2);
    EXPECT_EQ(transition.GetFloat(), 0);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Velmora::Testing
