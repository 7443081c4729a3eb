/*
 * Draws small scenes into a 64 by 64 picture and compares single pixels with the colour expected
 * at a point of the world. One camera serves twice: it turns the world point into a pixel, and it
 * takes the picture that the pixel is read from. Running frames does not draw, so things are
 * painted only when a test reads a pixel or renders by hand. An error left in the log fails a test
 * at its end, so a test that expects one has to take it out first. The mesh builder test at the
 * end needs no camera and checks the vertices themselves.
 */
#include "Platform/Rendering/Atmosphere.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/MeshBuilder.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/Scenes.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr int Size = 64;

MaterialPtr Plain(Color color, BlendMode blend = BlendMode::Opaque) {
    auto material = std::make_shared<Material>("Unlit", blend);
    material->SetColor(color);
    return material;
}

MATCHER_P(Shows, color, "") {
    *result_listener << "which is " << ToHex(arg);
    // Only red, green and blue count, not alpha. The margin of 0.02 is about five steps of 255, so
    // a half that is stored as 128/255 = 0.502 still passes as 0.5.
    return Distance(arg.Rgb(), color.Rgb()) < 0.02F;
}

/// A camera 5 m before the origin, which sees a little under 3 m to every side of it.
class Drawing : public RuntimeFixture {
protected:
    Drawing() {
        EnablePictures(runtime, Size, Size);
        camera.Object().SetPosition({0, 0, -5});
    }

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static MeshRenderer& Square(Vector3 position, MaterialPtr material) {
        auto& square = Spawn<MeshRenderer>(Mesh::Quad(), std::move(material));
        square.Object().SetPosition(position);
        return square;
    }

    Color At(Vector3 point) const {
        // The narrowing to whole numbers drops the fraction and the depth. Screen points count
        // upward from the bottom but picture rows count downward from the top, so screen row 0 is
        // picture row 63. A new picture is taken on each call, so a change made between two calls
        // shows in the second.
        const glm::ivec2 pixel = camera.WorldToScreenPoint(point);
        return TakePicture().At(pixel.x, Size - 1 - pixel.y).ToColor();
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(Drawing, ThingsShowWhereTheCameraSaysTheyAreAtEveryQuality) {
    Square({2, 1, 0}, Plain(Red));
    // Half a turn shows the camera the back of the square, which is not drawn.
    Square({-2, 1, 0}, Plain(Red)).Object().SetRotation(Yaw(180));
    // The mask 1 has only the bit of layer 0 set, so layer 3 is left out.
    Square({0, -2, 0}, Plain(Red)).Object().layer = 3;
    camera.cullingMask = 1;

    const Vector3 onScreen = camera.WorldToScreenPoint({2, 1, 0});
    // The point lies 2 m to the right and 1 m up, so x must be further from the middle (32) than
    // y. Its z is the distance from the camera, from -5 to 0.
    EXPECT_GT(onScreen.x, onScreen.y);
    EXPECT_GT(onScreen.y, Size / 2);
    EXPECT_FLOAT_EQ(onScreen.z, 5);
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        Quality::SetLevel(level);
        EXPECT_THAT(At({2, 1, 0}), Shows(Red));
        EXPECT_THAT(At({-2, 1, 0}), Shows(Colors::Black)) << "a face that is turned away";
        EXPECT_THAT(At({0, -2, 0}), Shows(Colors::Black)) << "a layer outside the mask";
    }
}

TEST_F(Drawing, ArtThatTwoScenesDidNotShowIsLetGoAndComesBackWhenWanted) {
    int paintings = 0;
    const MaterialPtr material = Plain(Colors::White);
    material->SetMainTexture(std::make_shared<Texture>([&] {
        // Counts how often the texture is painted over the whole test, so the expected numbers
        // below are running totals.
        ++paintings;
        return Bitmap::Paint(2, 2, [](float, float) { return Green; });
    }));
    // Both the square and the camera must outlast the scene loads, or there would be nothing to
    // draw and nothing to draw it with.
    Square({}, material).Object().KeepAcrossScenes();
    camera.Object().KeepAcrossScenes();
    Scenes::Register("Elsewhere", [] {});

    // With no change the first drawing paints once. After two changes only one whole scene has
    // passed without showing the art, as the second is still there when it is drawn, so the count
    // stays 1. After three changes two scenes have passed, the art has been let go, and drawing
    // paints it again: 2.
    for (const auto& [sceneChanges, expected] : {std::pair{0, 1}, {2, 1}, {3, 2}}) {
        for (int change = 0; change < sceneChanges; ++change) {
            Scenes::Load("Elsewhere");
            // A load takes effect in the frames after the call, so each one is finished before the
            // next begins.
            RunFrames(2);
        }
        EXPECT_THAT(At({}), Shows(Green));
        EXPECT_EQ(paintings, expected);
    }
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearAndHideBehindOpaqueOnes) {
    // The near red square is made before the green one behind it, so drawing in order of creation
    // would give a different colour from sorting by distance.
    Square({0, 0, -1}, Plain(Red.WithAlpha(0.5F), BlendMode::Transparent));
    Square({0, 0, 0}, Plain(Green.WithAlpha(0.5F), BlendMode::Transparent));
    Square({0, 0, 1}, Plain(Blue));
    Square({0, 0, 2}, Plain(Colors::White, BlendMode::Transparent));
    // The nearest square is opaque but has no alpha, so it must neither show nor hide what is
    // behind it.
    Square({0, 0, -2}, Plain(Colors::White.WithAlpha(0)));

    // Blue covers the white square behind it. Half green over blue gives (0, 0.5, 0.5), and half
    // red over that gives (0.5, 0.25, 0.25). The other order would give (0.25, 0.5, 0.25).
    EXPECT_THAT(At({}), Shows(Color{0.5F, 0.25F, 0.25F}));
}

TEST_F(Drawing, ARenderTextureShowsUprightInTheOverlayWithinItsClip) {
    SceneObject& square = Square({2, 2, 0}, Plain(Red)).Object();
    const auto snapshot = std::make_shared<RenderTexture>(Size, Size);
    camera.backgroundColor = Green;
    camera.targetTexture = snapshot;
    camera.Render();
    camera.targetTexture = nullptr;
    // With another background and the square switched off, red and green can now come only from
    // the snapshot.
    camera.backgroundColor = Blue;
    square.SetActive(false);
    // The painter holds references to local variables, so it may run only while this test does, as
    // it does inside At. The clip lets through just the right half, x from 32 to 64, of a quad
    // that covers the whole screen.
    OverlayPainters().Add([&](BatchList& list) {
        list.AddQuad({snapshot, nullptr, Rect{{Size / 2, 0}, {Size, Size}}}, {{0, Size}, {0, 0}},
                     {{Size, Size}, {1, 0}}, {{Size, 0}, {1, 1}}, {{0, 0}, {0, 1}});
    });

    // The red square was at the upper right. A picture turned upside down would show it at (2,
    // -2), and a missing clip would cover the blue on the left.
    EXPECT_THAT(At({2, 2, 0}), Shows(Red));
    EXPECT_THAT(At({2, -2, 0}), Shows(Green));
    EXPECT_THAT(At({-2, 2, 0}), Shows(Blue));
}

TEST_F(Drawing, ASkinnedMeshFollowsItsBones) {
    struct Shifted : Component, PoseSource {
        std::array<Matrix4, 2> bones{Matrix4(), Compose({2, 0, 0}, {})};
        std::span<const Matrix4> SkinMatrices() override { return bones; }
    };
    MeshBuilder builder;
    // Every vertex follows bone 1 by three quarters and bone 0 by one quarter. Bone 1 is moved by
    // 2 and bone 0 not at all, so the box lands at 0.75 * 2 = 1.5 and leaves the origin empty.
    builder.bones = BoneWeights{{1, 0}, {0.75F, 0.25F}};
    builder.AddBox({}, Vector3(0.5F));
    auto& renderer = Spawn<SkinnedMeshRenderer>(std::make_shared<Mesh>(builder.Build()), Plain(Red));
    renderer.pose = Spawn<Shifted>();

    EXPECT_THAT(At({1.5F, 0, 0}), Shows(Red));
    EXPECT_THAT(At({}), Shows(Colors::Black));
}

TEST_F(Drawing, OverlappingShadowsOfOneLightDarkenTheGroundOnceAndOnlyAtHigherQualities) {
    camera.Object().SetPosition({0, 8, 0});
    camera.Object().SetRotation(Euler(90, 0, 0));
    camera.backgroundColor = Red;
    Spawn<Atmosphere>();
    auto& sun = Spawn<Light>();
    sun.shadowStrength = 0.5F;
    // The light falls at 45 degrees toward +x, so a thing at height h throws its shadow h further
    // along x. The casters at (0, 2) and (-1, 3) therefore both shade x = 2, a point which neither
    // hides from the camera above.
    sun.Object().SetRotation(Euler(45, 90, 0));
    for (const Vector3& position : {Vector3(0, 2, 0), Vector3(-1, 3, 0)}) {
        MeshRenderer& caster = Square(position, Plain(Green));
        caster.Object().SetRotation(Euler(90, 0, 0));
        caster.castsShadow = true;
    }

    // One shadow of strength 0.5 leaves half of the red background; two multiplied together would
    // leave 0.25. The lowest quality below draws no shadow at all.
    EXPECT_NEAR(At({2, 0, 0}).r, 0.5F, 0.02F);
    Quality::SetLevel(0);
    EXPECT_THAT(At({2, 0, 0}), Shows(Red));
}

TEST_F(Drawing, ArtIsMadeOnlyWhenItIsDrawn) {
    const MaterialPtr material = Plain(Colors::White);
    material->SetMainTexture(std::make_shared<Texture>([] { return Bitmap(1, 1, Pixel::From(Green)); }));
    Square({}, material);

    RunFrames(2);
    EXPECT_FALSE(material->MainTexture()->IsPainted());
    EXPECT_THAT(At({}), Shows(Green));
}

TEST_F(Drawing, AMissingShaderIsReportedOnceAndTheRestStillDraws) {
    Square({2, 0, 0}, std::make_shared<Material>("NoSuchShader"));
    Square({}, Plain(Red));

    EXPECT_THAT(At({}), Shows(Red));
    EXPECT_THAT(At({2, 0, 0}), Shows(Colors::Black));
    // Two pictures were taken but the list holds a single error. The exchange also empties the
    // log, without which TearDown would fail the test.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("NoSuchShader")));
}

TEST(MeshBuilder, SolidsFaceOutward) {
    MeshBuilder builder;
    builder.AddBox({}, {1, 2, 3});
    // All three solids surround the origin, here at the middle of the tube, so outward always
    // means away from the origin.
    builder.AddTube({-1, -1, 0}, {1, 1, 0}, 1, 0.5F, 8);
    builder.AddEllipsoid({}, {1, 2, 3}, 8, 6);
    const MeshData mesh = builder.Build();

    for (std::size_t i = 0; i < mesh.submeshes[0].size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.submeshes[0][i + n]]; };
        // The order of the corners decides which way the cross product points, and so which side
        // of the triangle is drawn. The small negative margin also lets a triangle without area
        // pass, whose product is zero.
        const Vector3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(Dot(face, corner(0).position), -1e-4F);
        EXPECT_GT(Dot(corner(0).normal, corner(0).position), 0);
    }
}

} // namespace
} // namespace Velmora::Testing
