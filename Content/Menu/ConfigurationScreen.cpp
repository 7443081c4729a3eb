/*
 * Builds the settings dialog: a row of graphics quality tiles, a language card and an OK button,
 * which all report to one component on the root. The tiles are made by walking the quality levels
 * in order, so a tile's place in buttonQuality is also the level it passes to onQualityChange. The
 * component is added before the widgets, because they fill its fields and their handlers call it.
 */
#include "Content/Menu/MenuParts.h"
#include "Platform/Rendering/Quality.h"
#include "Scripts/UI/NoxUICanvasConfiguration.h"

namespace Velmora::Content {
namespace {

/// Rising bars, of which one more is lit at each level.
void AddLevelBars(Ui::Node face, int level) {
    const int count = static_cast<int>(Quality::Levels().size());
    // Bars stand 20 apart about the middle of the tile. With three levels they sit at -20, 0 and
    // 20 with heights 16, 27 and 38, and level 1 lights the first two.
    for (int bar = 0; bar < count; ++bar)
        Ui::Block(face, Ui::Bottom(20 * (bar - (count - 1) / 2.0F), 70, 13, 16 + 11.0F * bar),
                  bar <= level ? Theme::Accent : Theme::White.WithAlpha(0.16F));
}

Button& AddQualityButton(Ui::Node row, NoxUICanvasConfiguration& configuration, int level) {
    const std::string key(Quality::Levels()[level].name);
    Image& tile = Ui::Card(row, Ui::Sized(220, 156));
    tile.Object().name = key;
    SceneObject& face = Ui::Group(tile, Ui::Fill(), "Face");
    AddLevelBars(face, level);
    Ui::Label(face, Ui::BottomStrip(16, 42, 12), key, Theme::Sized(Theme::Strong, 28));
    ChosenFrame(tile);
    configuration.buttonQuality.emplace_back(tile.Object());

    Button& button = Ui::Clickable(tile);
    // The level is captured by value, so that each tile keeps its own after the loop has moved on.
    button.onClick.Add(configuration, [&configuration, level] { configuration.onQualityChange(level); });
    return button;
}

void AddCaption(Ui::Node body, float y, const char* key) {
    Ui::Label(body, Ui::TopStrip(y, 40, 48), key, Theme::Sized(Theme::Caption, 28), TextAlign::Start, Theme::Muted);
}

} // namespace

void BuildConfiguration(SceneObject& root) {
    Ui::Screen(root, Theme::Order::Settings);
    auto& configuration = root.Add<NoxUICanvasConfiguration>();
    SceneObject& body = Ui::Dialog(root, 1260, 744, "Settings");
    FocusScope& scope = Ui::Modal(root);

    AddCaption(body, 32, "Graphics Quality");
    RowLayout& row = Ui::Row(body, Ui::TopStrip(84, 156), 16);
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        Button& button = AddQualityButton(row, configuration, level);
        // Focus starts on the tile of the stored level; if none matches, this leaves firstSelected
        // untouched.
        if (level == NoxUICanvasConfiguration::StoredQuality())
            scope.firstSelected = button;
    }

    // The row above ends at 84 + 156 = 240, which leaves a gap of 36 before this caption.
    AddCaption(body, 276, "Language");
    Image& language = Ui::Card(body, Ui::TopStrip(328, 104, 48));
    language.Object().name = "Language";
    Ui::Icon(language, Ui::Left(28, 0, 52, 52), "Globe", Theme::Accent);
    Ui::Icon(language, Ui::Right(28, 0, 36, 36), "Right", Theme::Muted);
    // The insets keep the text clear of the icons, which end 80 from the left and 64 from the
    // right.
    configuration.textLanguage =
        Ui::Value(language, Ui::Fill(104, 12, 92, 12), {}, Theme::Sized(Theme::Strong, 38), TextAlign::Start);
    Wire(Ui::Clickable(language).onClick, configuration, &NoxUICanvasConfiguration::onLanguageChange);

    Wire(Ui::PrimaryButton(body, Ui::Bottom(0, 48, 420, Theme::TouchTarget), "OK").onClick, configuration,
         &NoxUICanvasConfiguration::onOkPressed);
    // Cancelling does the same as OK, so there is no separate way out that drops the changes.
    Wire(scope.onCancel, configuration, &NoxUICanvasConfiguration::onOkPressed);
}

} // namespace Velmora::Content
