/*
 * Checks small interface effects one at a time: movement, fades, opening sizes, colour cycles,
 * timers, the safe area and links in text. Each test builds only the object it needs, runs for a
 * set time and compares a position, alpha, size or colour with the value expected at that moment.
 * Readings are mostly taken half-way through a change, where a wrong speed or delay shows most
 * clearly.
 */
#include "Ads/NoxSafeArea.h"
#include "Ads/TextHyperLinks.h"
#include "Platform/Backends/Headless/HeadlessHost.h"
#include "Scripts/NoxDestroyAfterXSeconds.h"
#include "Scripts/NoxMoveAndDestroy.h"
#include "Scripts/UI/Effects/ColorCycles.h"
#include "Scripts/UI/Effects/NoxUICanvasFade.h"
#include "Scripts/UI/Effects/NoxUIEnableAfterXSeconds.h"
#include "Scripts/UI/Effects/NoxUIOpenSizeDelta.h"
#include "Tests/Support/InterfaceFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Content;
using EffectTest = InterfaceFixture;

TEST_F(EffectTest, AMoverEasesOntoItsTargetAndRemovesOnlyItself) {
    const Ref<NoxMoveAndDestroy> mover = Spawn<NoxMoveAndDestroy>();
    // The component moves the object it sits on, so the checks can tell its own removal from the
    // object's.
    const Ref<SceneObject> object = mover->target = mover->Object();
    mover->targetPosition = {12, 0, 0};
    RunFrames(1);
    EXPECT_FLOAT_EQ(object->Position().x, 1);
    RunFor(2);
    EXPECT_FALSE(mover);
    // Easing alone would only come close to 12; the exact comparison shows that the mover sets the
    // target position before it goes.
    EXPECT_EQ(object->Position().x, 12);
}

TEST_F(EffectTest, AFadeWaitsForItsDelay) {
    const auto& group = Spawn<CanvasGroup>();
    group.Object().Add<NoxUICanvasFade>().delayTime = 0.5F;
    // Readings come at 0.5, 1, 1.5 and 2 seconds. After the half second of delay the fade takes
    // one second, so it is half done at 1 and must stay at full from 1.5 on.
    for (const float alpha : {0.0F, 0.5F, 1.0F, 1.0F}) {
        RunFor(0.5F);
        EXPECT_NEAR(group.alpha, alpha, 0.02F);
    }
}

TEST_F(EffectTest, ARectangleKeepsItsWidthAndOpensItsHeight) {
    SceneObject& box = Ui::Group(SceneObject::Create("Parent"), Ui::Center(0, 0, 300, 200));
    box.Add<NoxUIOpenSizeDelta>();
    // The size is compared before time moves on, so the first reading is the start: 300 wide with
    // no height. Half a second later it is 100 high, and after one second it stays at 200.
    for (const float height : {0.0F, 100.0F, 200.0F, 200.0F}) {
        EXPECT_LT(Distance(box.Get<RectTransform>()->sizeDelta, Vector2{300, height}), 1) << height;
        RunFor(0.5F);
    }
}

TEST_F(EffectTest, ColoursGoRoundWhileTheGameIsPaused) {
    const auto& image = Spawn<Image>();
    image.Object().Add<NoxUISwapBetweenTwoCollors>().lstColors = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Only an effect that runs on unscaled time goes on from here.
    Time::SetScale(0);
    RunFor(0.5F);
    // The first reading comes half a second in and the rest a second apart, so each falls midway
    // between two colours. The last, between blue and red, shows that the list starts over.
    for (const Vector3& halfway : {Vector3{0.5F, 0.5F, 0}, Vector3{0, 0.5F, 0.5F}, Vector3{0.5F, 0, 0.5F}}) {
        EXPECT_LT(Distance(image.color.Rgb(), halfway), 0.06F);
        RunFor(1);
    }
}

TEST_F(EffectTest, TimersShowAndDestroyOnTime) {
    const Ref<NoxDestroyAfterXSeconds> shortLived = Spawn<NoxDestroyAfterXSeconds>();
    shortLived->time = 6;
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<SceneObject> child = parent.AddChild("Child");
    // Hidden first, so that only the timer on the parent can show it; 0.9 and 1.1 seconds lie just
    // before and after the moment set.
    child->SetActive(false);
    parent.Add<NoxUIEnableAfterXSeconds>().time = 1;

    RunFor(0.9F);
    EXPECT_TRUE(shortLived && !child->IsActive());
    RunFor(0.2F);
    EXPECT_TRUE(!shortLived && child->IsActive());
    RunFor(10);
    EXPECT_FALSE(child);
}

TEST_F(EffectTest, TheFirstChildKeepsClearOfANotch) {
    // A notch 120 pixels wide on the left of a 1920 by 1080 screen. It is the child that has to
    // shrink to this area, not the screen it belongs to.
    const Rect safe{{120, 0}, {1920, 1080}};
    Screen::SetSafeArea(safe);
    SceneObject& screen = Ui::Screen(SceneObject::Create("Screen"), 0).Object();
    const SceneObject& child = Ui::Group(screen, Ui::Fill());
    screen.Add<NoxSafeArea>();
    RunFrames(1);
    EXPECT_EQ(PlacementOf(child).ScreenBounds(), safe);
}

TEST_F(EffectTest, OnlyTheWordsOfALinkOpenItsPage) {
    Text& text = Ui::Value(Ui::Screen(SceneObject::Create("Screen"), 0), Ui::Left(0, 0, 1000, 100),
                           R"(MMMM <link="https://example.com">MMMM</link> MMMM)", Theme::Body, TextAlign::Left);
    // Rich text turns the tag into a link instead of showing it, and without being a raycast
    // target the text would get no clicks.
    text.richText = text.raycastTarget = true;
    text.Object().Add<TextHyperLinks>();
    const auto& opened = dynamic_cast<HeadlessHost&>(Runtime::Get<HostSystem>()).openedUrls;

    // These fall on the first word, past the link, and in the empty part of the box. They come
    // before the real click, so the list must still be empty then and hold exactly one page
    // afterwards.
    for (const float x : {60.0F, 310.0F, 900.0F})
        ClickAt({x, 540});
    EXPECT_THAT(opened, testing::IsEmpty());
    ClickAt({180, 540});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com"));
}

} // namespace
} // namespace Velmora::Testing
