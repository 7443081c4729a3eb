/*
 * Drives the widgets with simulated mice, fingers, keys and gamepads, and checks what is clicked,
 * focused, scrolled and drawn. Each button from AddButton notes its name when it is clicked, so a
 * test can compare the outcome of a series of inputs with a list of names. Layout is given in
 * units of a 1920 by 1080 screen with y growing upward, and is scaled to the real size. The tests
 * of art paint the canvases into a batch list and look at the textures in it.
 */
#include "Platform/Services/Localization.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Painter.h"
#include "Platform/Widgets/Slider.h"
#include "Tests/Support/InterfaceFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Content;
using testing::ElementsAre;

class WidgetTest : public InterfaceFixture {
protected:
    // A screen with a higher order lies in front of one with a lower order.
    static SceneObject& NewScreen(int order = 0) { return Ui::Screen(SceneObject::Create("Screen"), order).Object(); }

    /// A button that notes its name in `clicks`.
    Button& AddButton(Ui::Node parent, Ui::Box box, std::string name) {
        Button& button = Ui::Clickable(Ui::Card(parent, box));
        button.Object().name = name;
        // The name is copied into the handler, which runs long after this call has returned.
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    /// Twenty rows of 100, of which about three are in view.
    ScrollRect& AddList(Ui::Node parent) {
        ScrollRect& list = Ui::List(parent, Ui::Center(0, 0, 400, 320), Ui::Scrolling::Vertical, {360, 100}, 0);
        for (int row = 0; row < 20; ++row)
            AddButton(*list.content, Ui::Fill(), std::to_string(row));
        RunFrames(1);
        return list;
    }

    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, AnchorsKeepTheirCornersAtEveryAspect) {
    SceneObject& screen = NewScreen();
    const SceneObject& corner = Ui::Group(Ui::Group(screen, Ui::Fill(100)), Ui::TopRight(20, 40, 200, 100));
    // The scale is the smaller of width / 1920 and height / 1080. At 960 by 720 it is 0.5, so the
    // screen measures 1920 by 1440 units: the right edge is (1920 - 100 - 20) * 0.5 = 900 and the
    // top is (1440 - 100 - 40) * 0.5 = 650. At 2400 by 1080 it is 1, and only x moves.
    const std::pair<glm::ivec2, Rect> cases[]{{{1920, 1080}, {{1600, 840}, {1800, 940}}},
                                              {{960, 720}, {{800, 600}, {900, 650}}},
                                              {{2400, 1080}, {{2080, 840}, {2280, 940}}}};
    for (const auto& [size, expected] : cases) {
        Screen::Resize(size.x, size.y);
        EXPECT_EQ(PlacementOf(corner).ScreenBounds(), expected) << size.x;
    }
}

TEST_F(WidgetTest, OnlyTheForemostVisibleButtonTakesAClick) {
    auto& group = NewScreen(5).Add<CanvasGroup>();
    const Button& front = AddButton(group, Ui::Center(0, 0, 200, 100), "front");
    AddButton(NewScreen(1), Ui::Center(0, 0, 200, 100), "back");

    Click(front);
    // A group that is not interactable still blocks, so this click reaches nobody. That is why
    // four clicks leave three names.
    group.interactable = false;
    Click(front);
    // Now the pointer passes through to the button behind.
    group.blocksRaycasts = false;
    Click(front);
    group.interactable = group.blocksRaycasts = true;
    // An invisible group lets clicks through even though both flags are set again.
    group.alpha = 0;
    Click(front);
    EXPECT_THAT(clicks, ElementsAre("front", "back", "back"));
}

TEST_F(WidgetTest, ADialogTakesAllInputAndGivesTheFocusBack) {
    FocusScope& menu = Ui::Modal(NewScreen());
    AddButton(menu, Ui::Left(0, 0, 200, 100), "first");
    Button& opener = AddButton(menu, Ui::Right(0, 0, 200, 100), "opener");
    FocusScope& dialog = Ui::Modal(NewScreen(1));
    AddButton(dialog, Ui::Center(0, 0, 200, 100), "inside");
    // Closed before the first frame, so the menu has the focus to begin with.
    dialog.Object().SetActive(false);
    opener.onClick.Add([&] { dialog.Object().SetActive(true); });
    dialog.onCancel.Add([&] { dialog.Object().SetActive(false); });
    menu.onCancel.Add([&] { clicks.push_back("menu cancelled"); });
    RunFrames(1);

    // The pad moves from "first" to "opener" and presses it, which notes the name and opens the
    // dialog.
    Tap(Control::DpadRight, Device::Gamepad());
    Tap(Control::ButtonSouth, Device::Gamepad());
    // The opener now lies behind the dialog, so the click must not count, and the arrow must not
    // carry the focus out of the dialog.
    Click(opener);
    Tap(Control::LeftArrow);
    EXPECT_EQ(Focused(), "inside");

    // Only the foremost scope is cancelled. The menu would have noted it in the list.
    Tap(Control::Escape);
    EXPECT_EQ(Focused(), "opener");
    EXPECT_TRUE(opener.focusMark->IsActive());
    EXPECT_THAT(clicks, ElementsAre("opener"));
}

TEST_F(WidgetTest, KeysLeaveTheButtonsOfTheMatchAlone) {
    const Button& pause = AddButton(NewScreen(), Ui::Center(0, 0, 200, 100), "pause");
    // The screen has no focus scope. The pointer rests on the button to show that hovering alone
    // does not let a key press it.
    MoveTo(CenterOf(pause));
    Tap(Control::Enter);
    Tap(Control::ButtonSouth, Device::Gamepad());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetTest, DraggingAListScrollsItAndClicksNothing) {
    const ScrollRect& list = AddList(NewScreen());
    const Device finger = Device::Finger();
    // The list covers y from 380 to 700 and row 5 lies at 100 to 200, below what the mask shows.
    ClickAt(CenterOf(*list.content->Object().FindChild("5")), finger);
    EXPECT_TRUE(clicks.empty()) << "a row outside the mask";

    // The finger starts on row 2, at 400 to 500, and pulls it up by 200. It is still on the same
    // row when it lets go, so only the drag can keep this from being a click.
    MoveTo({960, 440}, finger);
    Devices::Press(finger, Control::Press);
    MoveTo({960, 640}, finger);
    // Holding still before the release keeps the list from gliding on, so that row 2 is found at y
    // = 640 afterwards.
    RunFor(0.5F);
    Devices::Release(finger, Control::Press);
    RunFor(1);
    EXPECT_TRUE(clicks.empty());

    ClickAt({960, 640}, finger);
    EXPECT_THAT(clicks, ElementsAre("2"));
}

TEST_F(WidgetTest, ARowThatIsTappedAtTheEdgeOfItsListComesIntoView) {
    const ScrollRect& list = AddList(NewScreen());
    const SceneObject& row = *list.content->Object().FindChild("3");
    const Rect view = PlacementOf(list.Object()).ScreenBounds();
    // Row 3 reaches from 300 to 400 and the view begins at 380, so only 20 of it can be touched.
    // The list then has to scroll by at least 80 to show it whole.
    ClickAt({view.Center().x, view.min.y + 5}, Device::Finger());
    RunFor(1);
    EXPECT_THAT(clicks, ElementsAre("3"));
    EXPECT_GE(PlacementOf(row).ScreenBounds().min.y, view.min.y);
}

TEST_F(WidgetTest, AHeldStickWalksAListToItsEndBeforeLeavingIt) {
    FocusScope& scope = Ui::Modal(NewScreen());
    const ScrollRect& list = AddList(scope);
    // Its top at 360 lies just under the end of the list at 380, in the same place as rows that
    // the mask hides. The focus must still go through those rows first.
    AddButton(scope, Ui::Center(0, -230, 360, 100), "below");

    // The stick keeps this position until another is pushed, so one call is enough for four
    // seconds of repeated steps.
    Devices::Push({Device::Gamepad(), Control::LeftStick, {0, -1}});
    RunFor(4);
    EXPECT_EQ(Focused(), "below");
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 0.01F);
    // Let go first, or the stick would go on pulling down against the arrow key.
    Devices::Push({Device::Gamepad(), Control::LeftStick, {}});
    Tap(Control::UpArrow);
    EXPECT_EQ(Focused(), "19");
}

TEST_F(WidgetTest, TwoFingersWorkTwoControlsAtOnce) {
    SceneObject& screen = NewScreen();
    const Button& button = AddButton(screen, Ui::Right(0, 0, 200, 100), "button");
    Image& track = Ui::Block(screen, Ui::Left(0, 0, 400, 100), Theme::White);
    // Without this the pointer would pass through the block and never reach the control on it.
    track.raycastTarget = true;
    const auto& slider = track.Object().Add<Slider>();

    MoveTo({100, 540}, Device::Finger(0));
    Devices::Press(Device::Finger(0), Control::Press);
    Click(button, Device::Finger(1));
    // The finger is now far above the track, which ends at y = 590, but it keeps hold of the
    // slider it pressed. The track is 400 wide from x = 0, so 300 / 400 = 0.75.
    MoveTo({300, 900}, Device::Finger(0));
    EXPECT_FLOAT_EQ(slider.value(), 0.75F);
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(WidgetTest, AFieldTakesWholeCharactersUntilEnter) {
    Image& box = Ui::Block(NewScreen(), Ui::Center(0, 0, 400, 100), Theme::White);
    box.raycastTarget = true;
    const auto& field = box.Object().Add<InputField>();
    Click(field);
    Devices::Type("Gol日");
    // The last character takes three bytes in UTF-8, and one backspace must remove all of them.
    Tap(Control::Backspace);
    // Enter ends the editing, so what is typed next goes nowhere.
    Tap(Control::Enter);
    Devices::Type("ignored");
    RunFrames(1);
    EXPECT_EQ(field.text(), "Gol");
}

TEST_F(WidgetTest, EveryLabelInEveryLanguageIsTranslatedAndShrinksIntoItsBox) {
    constexpr Vector2 Box{300, 80};
    // Italics and tall scripts may lean a little out of the box; they are never cut.
    constexpr int Lean = 12;
    for (const Locale& locale : Localization::AvailableLocales()) {
        Localization::SelectLocale(locale.code);
        for (const std::string& key : Localization::Keys(Text::LabelTable)) {
            const TextBlock block{.text = Localization::GetString(Text::LabelTable, key),
                                  .style = Theme::Action,
                                  .box = Box,
                                  .wrap = true,
                                  .language = locale.code};
            const auto picture = Runtime::Get<TextRasterizer>().Rasterize(block);
            // An assertion that stops the test, as the next lines use the glyphs.
            ASSERT_TRUE(picture->glyphs) << key;
            EXPECT_LE(picture->glyphs->Width(), Box.x + Lean) << block.text;
            EXPECT_LE(picture->glyphs->Height(), Box.y + 2 * Lean) << block.text;
        }
    }
    // Checked last, once each key has been asked for in each language.
    EXPECT_THAT(Localization::MissingStrings(), testing::IsEmpty());
}

TEST_F(WidgetTest, ArtIsComposedOnlyWhenDrawnAndAtTheSizeItIsDrawn) {
    int composed = 0;
    const auto sprite = Sprite::FromSvg([&] {
        ++composed;
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1"><path d="M0 0h1v1H0z" fill="red"/></svg>)";
    });
    Screen::Resize(960, 540);
    SceneObject& screen = NewScreen();
    // Layout and the search for what lies under the pointer must manage without composing the art.
    Click(Ui::Picture(screen, Ui::Center(0, 0, 200, 200), sprite));
    Ui::Picture(screen, Ui::Left(0, 0, 200, 200), sprite);
    EXPECT_EQ(composed, 0);

    BatchList list;
    PaintCanvases(list);
    // Both pictures show the same sprite at the same size, so they share one texture and one
    // batch.
    ASSERT_EQ(list.Batches().size(), 1U);
    const Bitmap& picture = list.Batches().front().style.texture->Picture();
    // At half scale the box of 200 is 100 pixels wide, and art twice as wide as high fits into it
    // as 100 by 50. Only its left half is filled, so x = 25 is red and x = 75 is empty.
    EXPECT_EQ(glm::ivec2(picture.Width(), picture.Height()), glm::ivec2(100, 50));
    EXPECT_EQ(picture.At(25, 25), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(75, 25), Pixel{});
    EXPECT_EQ(composed, 1);
}

TEST_F(WidgetTest, ArtIsStretchedWhileTheWindowIsDraggedAndCrispOnceItRests) {
    const auto sprite =
        Sprite::FromSvg([] { return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)"; });
    Ui::Picture(NewScreen(), Ui::Center(0, 0, 200, 200), sprite);
    const auto pixelsDrawnAt = [&](int screenHeight) {
        // Twice as wide as high is wider than 16 to 9, so the height alone decides the scale.
        Screen::Resize(screenHeight * 2, screenHeight);
        BatchList list;
        PaintCanvases(list);
        return list.Batches().front().style.texture->Width();
    };

    // The size changes in each frame and never rests, so the texture of 200 * 0.5 = 100 pixels
    // from the first height is used up to the last.
    for (int height = 540; height <= 1080; height += 10) {
        EXPECT_EQ(pixelsDrawnAt(height), 100);
        RunFrames(1);
    }
    // After a pause at full scale it is made anew with 200 pixels.
    RunFrames(30);
    EXPECT_EQ(pixelsDrawnAt(1080), 200);
}

} // namespace
} // namespace Velmora::Testing
