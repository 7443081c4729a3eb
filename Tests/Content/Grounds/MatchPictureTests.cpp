/*
 * Judges a running match by its rendered pixels. Show starts a match and fixes the quality level,
 * then each test takes pictures before and after one change and counts the pixels that differ
 * around a point of the world. The point is projected through the current camera, so two pictures
 * can be compared only if the camera stays put between them. The parameterised tests repeat this
 * for three stadiums, each with its own time of day and quality.
 */
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/Graphics/EventRenderer/DirtRenderer.h"
#include "Code/MatchEngine/Graphics/GraphicsModes/GraphicLoaders.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Core/Screen.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Rendering/Renderer.h"
#include "Tests/Support/MatchFixture.h"
#include "Tests/Support/Pictures.h"

namespace Velmora::Testing {
namespace {

using enum Nox_STATICS::SCENES;
using MatchEngine::Graphics::EventRenderer::DirtRenderer;
using MatchEngine::Graphics::GraphicsModes::GraphicLoaders;

// Green has to lead red by a fifth and blue by two fifths, which keeps out greys and whites. A
// pixel of 60, 90, 50 passes, as 90 exceeds 50, 72 and 70, while an even grey of 90 fails against
// 108.
bool IsGrass(Pixel pixel) {
    return pixel.g > 50 && pixel.g > pixel.r * 1.2F && pixel.g > pixel.b * 1.4F;
}

class MatchPicture : public MatchFixture {
protected:
    static constexpr int Width = 640;
    static constexpr int Height = 360;

    /// The match at its kick-off, without the interface.
    void Show(const MatchSetup& setup, int quality) {
        EnablePictures(game.runtime, Width, Height);
        // With the overlay painters gone, no interface pixels enter the counts.
        OverlayPainters().Clear();
        StartMatch(setup);
        RunFor(1);
        // The level is set last, so that nothing done while the match starts can replace it.
        Quality::SetLevel(quality);
    }

    static Camera& camera() { return *CameraSystem::Current()->camera; }

    static bool IsInView(Vector3 point) {
        return Rect{Vector2(10), Screen::Size() - 10.0F}.Contains(camera().WorldToScreenPoint(point));
    }

    /// How many pixels within `reach` of a point of the world pass the test, which is given their coordinates.
    static int CountNear(Vector3 point, int reach, const std::function<bool(int, int)>& test) {
        // A reach of 3 covers at most 7 by 7 pixels. The square is clipped to the picture, so a
        // point near the edge counts fewer and one far outside counts none. The row is flipped for
        // the test because screen points count up from the bottom and bitmap rows down from the
        // top: y 0 becomes row 359.
        const glm::ivec2 centre = camera().WorldToScreenPoint(point);
        int count = 0;
        for (int y = std::max(centre.y - reach, 0); y <= std::min(centre.y + reach, Height - 1); ++y)
            for (int x = std::max(centre.x - reach, 0); x <= std::min(centre.x + reach, Width - 1); ++x)
                count += test(x, Height - 1 - y);
        return count;
    }

    static int ChangesNear(Vector3 point, int reach, const Bitmap& before, const Bitmap& after) {
        return CountNear(point, reach, [&](int x, int y) {
            return Distance(before.At(x, y).ToColor().Rgb(), after.At(x, y).ToColor().Rgb()) > 0.08F;
        });
    }

    static void LookAt(Vector3 point) {
        camera().Object().SetPosition(point + Vector3(-6, 5, -8));
        camera().Object().LookAt(point);
    }
};

struct Outing {
    Nox_STATICS::SCENES stadium;
    DayTimes dayTime;
    int quality;
};

class EveryGround : public MatchPicture, public testing::WithParamInterface<Outing> {
protected:
    void SetUp() override { Show({.stadium = GetParam().stadium, .dayTime = GetParam().dayTime}, GetParam().quality); }
};

TEST_P(EveryGround, ShowsThePitchTheFiguresAndTheBall) {
    const Bitmap whole = TakePicture();
    EXPECT_GT(std::ranges::count_if(whole.Pixels(), IsGrass), Width * Height / 2);

    // The list is copied first, since SetEnabled can change the set of enabled renderers while it
    // is being walked. All in it were enabled, so only the skinned ones change.
    for (Renderer* renderer : std::vector(Renderer::AllEnabled().begin(), Renderer::AllEnabled().end()))
        renderer->SetEnabled(!dynamic_cast<SkinnedMeshRenderer*>(renderer));
    const Bitmap withoutFigures = TakePicture();
    int figuresInView = 0;
    for (const GameTeam* team : {&home(), &away()}) {
        for (const auto& player : team->GamePlayers) {
            const Vector3 chest = player->Position() + Axis::Up * 1.2F;
            // The increment is never zero, so it only counts the figures that are in view.
            if (IsInView(chest) && ++figuresInView)
                EXPECT_GT(ChangesNear(chest, 3, whole, withoutFigures), 5) << "at " << fmt::format("{}", chest);
        }
    }
    // Without this, a camera that shows no figures would let the loop above pass unnoticed.
    EXPECT_GE(figuresInView, 6);

    GraphicLoaders::Current()->ballLoader.activeBall->SetActive(false);
    // The figures are still hidden, so the ball is the only thing that differs from the second
    // picture.
    EXPECT_GT(ChangesNear(ball().Object().Position(), 3, withoutFigures, TakePicture()), 3);
}

TEST_P(EveryGround, NoStandHidesTheEdgeOfThePitchFromAnyCamera) {
    Quality::SetLevel(0);
    for (const auto& entry : CameraSystem::Current()->matchCameras.Entries) {
        game.Await(CameraSystem::Current()->SwitchCamera(entry.Id));
        for (const Vector3& corner : {Vector3(2, 0, 2), Vector3(83, 0, 2), Vector3(83, 0, 58)}) {
            float deltaTime = 0;
            // The camera's behaviour is asked where it would stand with the corner as its target,
            // and the answer is applied by hand, so no match time has to pass.
            const auto [position, rotation, fieldOfView] =
                CameraSystem::Current()->CurrentCamera()->Behave(deltaTime, corner);
            camera().Object().SetPosition(position);
            camera().Object().SetRotation(rotation);
            camera().fieldOfView = fieldOfView;

            const Bitmap picture = TakePicture();
            // A reach of 2 gives 25 pixels, so more than half of them must be grass.
            EXPECT_GT(CountNear(corner, 2, [&](int x, int y) { return IsGrass(picture.At(x, y)); }), 12)
                << entry.Id << " at " << fmt::format("{}", corner);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grounds, EveryGround,
                         testing::Values(Outing{SCENE_STADIUM_1, DayTimes::Morning, 3},
                                         Outing{SCENE_STADIUM_2, DayTimes::Night, 4},
                                         Outing{SCENE_STADIUM_TRAINING, DayTimes::Afternoon, 0}),
                         [](const auto& info) { return ToString(info.param.stadium); });

TEST_F(MatchPicture, ASlideMarksTheGrassUntilItsCopyIsNeededAgain) {
    Show({}, 1);
    const Vector3 spot{20, 0, 50};
    LookAt(spot);
    DirtRenderer& dirt = *DirtRenderer::Current();
    const Bitmap clean = TakePicture();

    dirt.SetPosition(DirtRenderer::Tackle, spot, {});
    const Bitmap marked = TakePicture();
    EXPECT_GT(ChangesNear(spot + Axis::Forward, 20, clean, marked), 50);

    // The first slide and these use up the pool, and the mark at the spot must still be untouched.
    // One more slide then takes the oldest copy, which is the one at the spot, and the grass there
    // must look as it did at first. With a pool of 4, the fifth slide would be the one that clears
    // it.
    for (int slide = 1; slide < dirt.poolSize; ++slide)
        dirt.SetPosition(DirtRenderer::Tackle, {70, 0, 10}, {});
    EXPECT_EQ(ChangesNear(spot, 60, marked, TakePicture()), 0);
    dirt.SetPosition(DirtRenderer::Tackle, {70, 0, 10}, {});
    EXPECT_EQ(ChangesNear(spot, 60, clean, TakePicture()), 0);
}

TEST_F(MatchPicture, TheNetGivesWayToAGoal) {
    Show({}, 1);
    const Vector3 backOfNet = Content::PitchLayout::AtEnd(true) * Vector4(-Content::PitchLayout::GoalDepth, 1, 0, 1);
    LookAt(backOfNet);
    // The ball is placed before the first picture, so that the nets factor is all that changes
    // between the two.
    ShaderGlobals().SetVector(Ball::BALL_POSITION_SHADER_VARIABLE, backOfNet);
    const Bitmap still = TakePicture();

    ShaderGlobals().SetFloat(Ball::NETS_FACTOR_SHADER_VARIABLE, 1);
    EXPECT_GT(ChangesNear(backOfNet, 30, still, TakePicture()), 300);
}

} // namespace
} // namespace Velmora::Testing
