/*
 * Drives graphics components through loads and updates, then reads back what they left in shader
 * globals, lights, materials and pixels. The match tests start a match before they fetch the time
 * of day system or the ball loader through Current(), and they await each load so that its result
 * is there to check. The component tests spawn a single object instead.
 */
#include "Code/Graphics/PlatformDependentMaterialSwitcher.h"
#include "Code/Graphics/RenderTextureCreators/TextCreator.h"
#include "Code/Graphics/TimeOfDay/TimeOfDaySystem.h"
#include "Code/MatchEngine/Graphics/GraphicsModes/GraphicLoaders.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Platform/Rendering/Atmosphere.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Rendering/Renderer.h"
#include "Tests/Support/MatchFixture.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using MatchEngine::Graphics::GraphicsModes::GraphicLoaders;
using Velmora::Graphics::PlatformDependentMaterialSwitcher;
using Velmora::Graphics::RenderTextureCreators::TextCreator;
using Velmora::Graphics::TimeOfDay::TimeOfDaySystem;

using MatchGraphics = MatchFixture;
using GraphicsComponents = RuntimeFixture;

TEST_F(MatchGraphics, ADayTimeAppliesTheEntryOfTheQualityAndAFailedLoadChangesNothing) {
    StartMatch();
    TimeOfDaySystem& system = *TimeOfDaySystem::Current();
    EXPECT_EQ(system.SpotLight.at(0)->intensity, 0);

    Quality::SetLevel(2);
    game.Await(system.LoadTemplate(DayTimes::Night));
    const auto night = system.currentTemplate->entries;
    // If both quality levels had the same power, the checks could not tell which entry was
    // applied.
    ASSERT_NE(night[2].PlayerFakeShadowPower, night[0].PlayerFakeShadowPower);
    EXPECT_EQ(ShaderGlobals().GetFloat("_ConstantPower"), night[2].PlayerFakeShadowPower);
    EXPECT_EQ(system.atmosphere->ambientLight, night[2].AmbientColor);
    EXPECT_LT(system.MainLight->Object().Forward().y, 0);
    for (const Ref<Light>& floodlight : system.SpotLight)
        EXPECT_GT(floodlight->intensity, 0);

    // Breaks the path of the first entry, the one Morning resolves to, so that its load fails
    // while Night is in force.
    system.templates.Entries.at(0).Val = "TimeOfDay/Missing";
    EXPECT_ANY_THROW(game.Await(system.LoadTemplate(DayTimes::Morning)));
    log.errors.clear();
    Quality::SetLevel(0);
    // Applies the current template again at the new level; the values of night[0] prove that the
    // failed load left Night in place.
    system.RefreshTemplate();
    EXPECT_EQ(ShaderGlobals().GetFloat("_ConstantPower"), night[0].PlayerFakeShadowPower);
    EXPECT_EQ(system.atmosphere->fogColor, night[0].FogColor);
}

TEST_F(MatchGraphics, EveryBallModelCanBeDrawnByLotAndGoesWhenUnloaded) {
    StartMatch();
    auto& loader = GraphicLoaders::Current()->ballLoader;
    std::set<int> drawn;
    // Thirty draws make a missed model unlikely: with three equally likely ones the chance would
    // be about 1 in 60,000.
    for (int round = 0; round < 30; ++round) {
        loader.UnloadBall();
        // The second call finds no ball left and must do no harm.
        loader.UnloadBall();
        game.Await(loader.LoadRandomBall());
        drawn.insert(loader.activeBallType);
        // A ball left over from an earlier round would show up as a second child.
        ASSERT_THAT(ball().ballAssetPoint->Children(), testing::ElementsAre(loader.activeBall.Get()));
    }
    EXPECT_EQ(drawn.size(), loader.balls.Entries.size());
}

TEST_F(GraphicsComponents, TheSwitcherTakesTheFirstOverrideForThisPlatformOrElseTheDefault) {
    const auto fresh = [] { return std::make_shared<Material>(); };
    auto& renderer = Spawn<MeshRenderer>();
    auto& switcher = renderer.Object().Add<PlatformDependentMaterialSwitcher>();
    switcher.defaultMaterial = fresh();
    switcher.overrides = {{RuntimePlatform::IOS, fresh()}};
    switcher.UpdateMat();
    EXPECT_EQ(renderer.SharedMaterial(), switcher.defaultMaterial);

    // Index 0 stays the iOS entry, so the first match is index 1, and the entry for the same
    // platform after it must lose.
    switcher.overrides.insert(switcher.overrides.end(), {{RunningPlatform, fresh()}, {RunningPlatform, fresh()}});
    switcher.UpdateMat();
    EXPECT_EQ(renderer.SharedMaterial(), switcher.overrides[1].material);
}

TEST_F(GraphicsComponents, TheTextCreatorGivesEachTextATextureOfItsOwn) {
    InstallHeadlessPlatform(runtime);
    EnablePictures(runtime, 64, 64);
    auto& creator = Spawn<TextCreator>();
    creator.camera = creator.Object().Add<Camera>();
    creator.camera->SetEnabled(false);
    SceneObject& sign = creator.Object().AddChild("Text", Axis::Forward);
    sign.Add<MeshRenderer>(Mesh::Quad(), std::make_shared<Material>("Unlit", BlendMode::Transparent));
    creator.text = sign.Add<WorldText>();

    const TexturePtr red = creator.Render("10", {1, 0, 0}, 3);
    // Were the texture shared between calls, this blue 7 would replace the red 10, and the picture
    // below would contain blue.
    creator.Render("7", {0, 0, 1}, 3);
    OverlayPainters().Add([&](BatchList& list) {
        // The quad fills the 64 by 64 picture, with v running against y.
        list.AddQuad({red}, {{0, 64}, {0, 0}}, {{64, 64}, {1, 0}}, {{64, 0}, {1, 1}}, {{0, 0}, {0, 1}});
    });

    const Bitmap picture = TakePicture();
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 128; }), 100);
    EXPECT_TRUE(std::ranges::none_of(picture.Pixels(), &Pixel::b));
}

} // namespace
} // namespace Velmora::Testing
