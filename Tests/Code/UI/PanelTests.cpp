/*
 * Follows panels, clickable elements, fades and selectors through their stages and checks what
 * they announce and in which order. The Watched helpers connect a component's signals to the list
 * called heard, and a test then triggers events or calls methods, lets time run and compares the
 * list. Many durations are chosen to stop just before and just after a stage ends, so changing an
 * animation's length means changing the waits with it.
 */
#include "Code/UI/Animators/UIArrayAnimation.h"
#include "Code/UI/Panels/BigLoadingPanel.h"
#include "Code/UI/Utilities/OverallFill.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Content;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::InteractiveUIElement;
using UI::Panel;

class Panels : public RuntimeFixture {
protected:
    template <class T = Panel>
    T& WatchedPanel() {
        T& panel = Ui::FadingPanel<T>(SceneObject::Create("Set"), Ui::Fill(), "Panel");
        Watch(panel.OnAppearingEvent, "appearing");
        Watch(panel.AppearedEvent, "appeared");
        Watch(panel.OnDisappearingEvent, "disappearing");
        Watch(panel.DisappearEvent, "disappeared");
        return panel;
    }

    InteractiveUIElement& WatchedElement() {
        auto& element = Spawn<InteractiveUIElement>();
        element.canvasGroup = element.Object().Add<CanvasGroup>();
        Watch(element.onClick, "click");
        Watch(element.onLateClick, "late click");
        Watch(element.onHover, "hover");
        Watch(element.onUnHover, "unhover");
        return element;
    }

    // The handler keeps the pointer to the name and copies the text only when the signal fires, so
    // pass string literals or text that lives as long as the signal.
    void Watch(Signal<>& signal, const char* name) {
        signal.Add([this, name] { heard.emplace_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(Panels, APanelAnnouncesEachStageOnceAlsoWhileTimeStandsStill) {
    Time::SetScale(0);
    Panel& panel = WatchedPanel();
    // This extra fade runs for 1 s on a group of its own, and the panel has to wait for it:
    // nothing is reported at 0.8 s, and the panel has appeared by 1.1 s. With the time scale at 0
    // the fade must run on unscaled time.
    panel.appearAnimation.push_back(Ui::Fade(Spawn<CanvasGroup>(), 0, 1));
    panel.Appear();
    panel.Appear();
    RunFor(0.8F);
    EXPECT_THAT(heard, ElementsAre("appearing"));
    RunFor(0.3F);

    EventManager::Trigger(UI::Events::CloseAllPanelsEvent{});
    // Input is cut off as soon as the panel starts to disappear, not when its fade ends. The
    // second event then finds it already closing and adds nothing to the list.
    EXPECT_FALSE(panel.canvasGroup->interactable || panel.canvasGroup->blocksRaycasts);
    EventManager::Trigger(UI::Events::CloseAllPanelsEvent{});
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("appearing", "appeared", "disappearing", "disappeared"));
    EXPECT_FALSE(Ui::View(panel).IsActive());
}

TEST_F(Panels, AnInterruptedFadeNeverReports) {
    Panel& panel = WatchedPanel();
    panel.Appear();
    RunFrames(3);
    panel.Disappear();
    // Reversed in the same frame, the disappearance never gets to finish. If its ending still ran,
    // it would switch off the panel that is now appearing.
    panel.Appear();
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("appearing", "disappearing", "appearing", "appeared"));
    EXPECT_EQ(panel.canvasGroup->alpha, 1);
    EXPECT_TRUE(Ui::View(panel).IsActive());
}

TEST_F(Panels, ADisabledPanelMissesItsEventsAndAnnouncesNothing) {
    auto& panel = WatchedPanel<UI::BigLoadingPanel>();
    panel.SetEnabled(false);
    EventManager::Trigger(UI::Events::BigLoadingEvent{});
    EXPECT_FALSE(panel.IsActive());

    panel.Appear();
    panel.Disappear();
    // Appear switches a disabled panel on, but Disappear does not switch it off again.
    EXPECT_TRUE(panel.IsActive());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Panels, TheLoadingScreenLingersForASecondAndMayBeDestroyedMeanwhile) {
    auto& panel = WatchedPanel<UI::BigLoadingPanel>();
    EventManager::Trigger(UI::Events::BigLoadingEvent{});
    EventManager::Trigger<UI::Events::BigLoadingEvent>(nullptr);
    RunFor(0.9F);
    EXPECT_TRUE(panel.IsActive());
    RunFor(0.2F);
    EXPECT_FALSE(panel.IsActive());

    EventManager::Trigger<UI::Events::BigLoadingEvent>(nullptr);
    // The panel goes while its delayed hiding is still pending, which must then end without an
    // error.
    panel.Object().Destroy();
    RunFor(2);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Panels, AFadeWaitsOutItsDelayAndOnlyItsLastPlayReports) {
    auto& group = Spawn<CanvasGroup>();
    UI::Animators::UIArrayAnimation fades{{Ui::Fade(group, 1, 0.5F)}};
    // The delay and the fade take 0.5 s each. At 0.4 s the group already shows its starting alpha
    // of 0, and 1.1 s is past the end.
    fades.animations[0].AlphaDelay = 0.5F;
    fades.animations[0].UseStartingAlpha = true;
    fades.Play(group, [this] { heard.emplace_back("first"); });
    fades.Play(group, [this] { heard.emplace_back("second"); });
    RunFor(0.4F);
    EXPECT_EQ(group.alpha, 0);
    RunFor(0.7F);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Panels, AnElementIgnoresThePointerDuringItsClickAndCatchesUpAfterwards) {
    InteractiveUIElement& element = WatchedElement();
    element.pointerClickAnimation = {Ui::Fade(*element.canvasGroup, 0.5F, 0.2F)};
    element.OnClick();
    element.OnClick();
    element.OnSnap();
    RunFor(0.3F);
    EXPECT_THAT(heard, ElementsAre("click", "late click", "hover"));

    heard.clear();
    element.OnClick();
    // Deactivation drops the running click together with its late click, and frees the element to
    // be clicked again. Without an animation the late click follows at once, so no time has to
    // pass before the check.
    element.Object().SetActive(false);
    element.Object().SetActive(true);
    element.pointerClickAnimation.clear();
    element.OnClick();
    EXPECT_THAT(heard, ElementsAre("click", "click", "late click"));
}

TEST_F(Panels, AnElementIsOutOfReachUntilItHasAppeared) {
    InteractiveUIElement& element = WatchedElement();
    element.appearAnimation = {Ui::Fade(*element.canvasGroup, 1, 0.2F)};
    element.disappearAnimation = {Ui::Fade(*element.canvasGroup, 0, 0.2F)};
    element.Disappear();
    RunFor(0.3F);
    EXPECT_FALSE(element.Object().IsActive());

    element.Appear();
    element.OnPointerClick({});
    EXPECT_THAT(heard, IsEmpty());
    RunFor(0.3F);
    EXPECT_TRUE(element.isSnappable());
    element.isInteractionEverEnabled = false;
    EXPECT_FALSE(element.isSnappable());
}

TEST_F(Panels, ASelectorGoesRoundAndFallsBackToTheFirstChoice) {
    auto& selector = Spawn<UI::Selector>();
    selector.Max = 3;
    std::vector<int> selections;
    selector.OnSelectionUpdate.Add([&](int index) { selections.push_back(index); });
    // From 0, going back wraps to 2 and going on returns to 0. The silent change to 1 is not
    // recorded, the next step gives 2, and both 5 and -4 lie outside 0 to 2 and select 0.
    selector.Back();
    selector.Next();
    selector.SetSelectedSilent(1);
    selector.Next();
    selector.SetSelected(5);
    selector.SetSelected(-4);
    EXPECT_THAT(selections, ElementsAre(2, 0, 2, 0, 0));
}

TEST_F(Panels, ARatingBarMovesInStepsOfThreePoints) {
    // From 63 each three points add 0.1, so 75 is four steps up: 0.31 + 0.4 = 0.71. Both ends are
    // limited: 40 gives the same as 62, and 99 gives 1.01, not the 1.51 of twelve steps.
    for (const auto& [overall, fill] : {std::pair(40, 0.21F), {62, 0.21F}, {63, 0.31F}, {75, 0.71F}, {99, 1.01F}})
        EXPECT_FLOAT_EQ(UI::Utilities::OverallFill(overall), fill) << overall;
}

} // namespace
} // namespace Velmora::Testing
