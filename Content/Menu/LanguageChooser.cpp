/*
 * Builds the language dialog: a list of tiles made from a fixed table, each with a flag, the
 * language's own name and its key. Each tile's button points back to the chooser on the root,
 * which also answers OK and cancel. The list has to be made before the tiles, because
 * AddLanguageButton hangs them under listLanguages.
 */
#include "Content/Interface/NationArt.h"
#include "Content/Menu/MenuParts.h"
#include "Scripts/UI/NoxUIFlagButtonLanguage.h"

namespace Velmora::Content {
namespace {

using enum Nox_STATICS::LANGUAGES;

struct LanguageChoice {
    Nox_STATICS::LANGUAGES language;
    // A country's code, not a language's: English takes "gb" and Portuguese "br".
    const char* flag;
    /// In the language itself, so that it can be found whichever one is selected.
    const char* ownName;
};

// The size comes from LanguageCount, so a surplus row does not compile, but a missing one does and
// leaves a last entry with null strings.
constexpr std::array<LanguageChoice, Nox_STATICS::LanguageCount> Languages{{
    {ENGLISH, "gb", "English"},
    {PORTUGUESE, "br", "Português"},
    {SPANISH, "es", "Español"},
    {FRENCH, "fr", "Français"},
    {GERMAN, "de", "Deutsch"},
    {ITALIAN, "it", "Italiano"},
    {INDIAN, "in", "हिन्दी"},
    {RUSSIAN, "ru", "Русский"},
    {CHINESE, "cn", "中文"},
    {JAPANESE, "jp", "日本語"},
    {ARABIC, "sa", "العربية"},
}};

void AddLanguageButton(NoxUICanvasChooseLanguage& chooser, const LanguageChoice& choice) {
    const std::string key = ToString(choice.language);
    Image& tile = Tile(chooser.listLanguages->AddChild(key));
    auto& button = tile.Object().Add<NoxUIFlagButtonLanguage>();
    button.chooseLanguageSelection = chooser;
    button.language = choice.language;
    button.myImage = Ui::Flag(tile, Ui::Left(20, 0, 128, 96));
    // The capture copies a pointer to a string literal, which stays valid however late the flag is
    // drawn.
    button.myImage->sprite = Sprite::FromSvg([country = choice.flag] { return CountryFlagSvg(country); });
    Ui::Value(tile, Ui::Fill(166, 24, 14, 62), choice.ownName, Theme::Strong, TextAlign::Left);
    Ui::Label(tile, Ui::Fill(166, 78, 14, 24), key, Theme::Sized(Theme::Body, 24), TextAlign::Left, Theme::Muted);
    MakeChoice(tile, button);
}

} // namespace

void BuildLanguageChooser(SceneObject& root) {
    Ui::Screen(root, Theme::Order::Language);
    auto& chooser = root.Add<NoxUICanvasChooseLanguage>();
    SceneObject& body = Ui::Dialog(root, 1592, 750, "Choose Language");

    // Four cells of 368 with three gaps of 16 take 1520 of the width, and three of 136 with two
    // gaps take 440 of the 476 height.
    chooser.scrollRect = Ui::List(body, Ui::TopStrip(26, 476, 26), Ui::Scrolling::Horizontal, {368, 136}, 16, 4);
    chooser.listLanguages = chooser.scrollRect->content->Object();
    chooser.listLanguages->Get<GridLayout>()->byColumns = false;
    for (const LanguageChoice& choice : Languages)
        AddLanguageButton(chooser, choice);

    Button& ok = Ui::PrimaryButton(body, Ui::Bottom(0, 36, 420, Theme::TouchTarget), "OK");
    Wire(ok.onClick, chooser, &NoxUICanvasChooseLanguage::onOk);
    FocusScope& scope = Ui::Modal(root);
    scope.firstSelected = ok;
    // Cancel takes the same path as OK.
    Wire(scope.onCancel, chooser, &NoxUICanvasChooseLanguage::onOk);
}

} // namespace Velmora::Content
