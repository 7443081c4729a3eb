/*
 * Builds the line-up screen shown before a match: two mirrored team cards, a difficulty note and
 * the kick-off button. RegisterPreMatchParts supplies the squad row and the shirt mask under the
 * paths that the squad lists and kit buttons refer to, so it has to run before those are loaded.
 * The builders place empty widgets and hand them to the engine's components, which receive the
 * names, logos and ratings. Two things are refreshed by handlers here: the shirts when the panel
 * reports updated kits, and the difficulty when it appears.
 */
#include "Code/UI/KitRenderer/KitSolver.h"
#include "Code/UI/MatchThemes/TeamVisual.h"
#include "Code/UI/MatchThemes/UpcomingMatchPanel.h"
#include "Code/UI/Navigation/GamepadClick.h"
#include "Code/UI/Panels/MatchSettingsPanel.h"
#include "Code/UI/Utilities/SquadPosition.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora::Content {

using namespace Ui;
using namespace UI::MatchThemes;
using namespace UI::MatchThemes::TeamPresentation;

namespace {

constexpr const char* SquadRowPath = "Interface/SquadRow";
constexpr const char* ShirtMaskPath = "Art/ShirtMask";
constexpr int ShirtMaskPixels = 192;

void BuildSquadRow(SceneObject& row) {
    Place(row, TopStrip(0, 46));
    Image& strip = Bar(row, Fill(), Theme::Raised);
    Image& tile = Bar(strip, LeftStrip(0, 112), Theme::Blue);

    auto& player = row.Add<TeamPresentationSquadPlayer>();
    player.squadPosition = tile.Object().Add<UI::SquadPosition>();
    player.squadPosition->positionText = Value(tile, Fill(12, 2, 12, 2), {}, Theme::Caption);
    // The name starts 20 past the position tile, which is 112 wide, and ends 18 before the rating,
    // which takes up the last 92.
    player.nameText = Value(strip, Fill(132, 0, 110, 0), {}, Theme::Sized(Theme::Body, 29), TextAlign::Left);
    player.overallText = Value(strip, RightStrip(20, 72), {}, Theme::Sized(Theme::Strong, 29));

    // The better the player, the warmer and wider the rim of his rating.
    player.overallOutlines = {player.overallText->Object().Add<Outline>()};
    player.overallColorGradient = {{{0.7F, Theme::Blue}, {0.8F, Color::Hex(0x1F8F4E)}, {0.88F, Color::Hex(0xB9770E)}}};
    // The curve climbs from 0.4 at 0.6 to 1 at 0.9, and the colour keys lie between 0.7 and 0.88,
    // so the rim changes mostly in the upper part of the scale.
    player.overallOutlineCurve = {{0.6F, 0.4F}, {0.9F, 1}};
    player.overallOutlineSize = 3.5F;
}

UI::KitRenderer::KitSolver& KitButton(Node card, UpcomingMatchPanel& panel, int side) {
    Image& face = ButtonFace(card, Mirrored(TopRight(28, 48, 136, 108), side == Away), {});
    face.Object().name = side == Home ? "HomeKit" : "AwayKit";
    auto& solver = face.Object().Add<UI::KitRenderer::KitSolver>();
    solver.kitImages = {Picture(face, Center(0, 0, 88, 88))};
    // The click only asks the panel to switch. The shirt is redrawn by the handler below, so it
    // changes when the panel raises KitsUpdated.
    SnapButton(face, [&panel, side] { panel.SwitchKit(side); });

    panel.KitsUpdated.Add([&panel, &solver, side] {
        // Until a match has been announced there is no team to read colours from, and the shirt
        // stays as it is.
        if (!panel.Announced())
            return;
        const TeamEntry& team = *panel.Announced()->details.GetTeam(side == Away);
        const KitEntry& kit = panel.WearsAwayKit(side) ? *team.AwayKit : *team.HomeKit;
        solver.SetKit(Resources::Load<Texture>(ShirtMaskPath), kit.Color1, kit.Color2);
    });
    return solver;
}

// The squad is a panel of its own inside the card, hidden at first, so it needs the outer panel's
// appearing event to open it. Its fade waits 0.15 seconds, which lets the card show before the
// rows.
TeamSquadPresentation& SquadList(Node card, UpcomingMatchPanel& panel) {
    auto& squad = FadingPanel<TeamSquadPresentation>(card, Fill(28, 204, 28, 24), "Squad");
    squad.squadPlayer = SquadRowPath;
    squad.holder = Column(View(squad), Fill(), 5).Object();
    squad.appearAnimation[0].AlphaDelay = 0.15F;
    panel.OnAppearingEvent.Add([&squad] { squad.Appear(); });
    return squad;
}

TeamVisual& TeamBlock(Node stage, UpcomingMatchPanel& panel, int side) {
    const bool away = side == Away;
    Image& card = Panel(stage, Mirrored(LeftStrip(0, 780), away));
    auto& team = card.Object().Add<TeamVisual>();
    team.logoImage = Picture(card, Mirrored(TopLeft(20, 22, 160, 160), away));
    team.nameText = Value(card, Mirrored(TopLeft(192, 36, 404, 72), away), {}, Theme::Sized(Theme::Title, 52),
                          away ? TextAlign::Right : TextAlign::Left);

    const RatingBar rating = Rating(card, Mirrored(TopLeft(192, 108, 390, 56), away), away);
    team.overallFiller = rating.filler;
    team.overallText = rating.figure;
    team.KitSolver = KitButton(card, panel, side);
    team.squadPresentation = SquadList(card, panel);
    return team;
}

// The level is read at each appearing rather than once at building, so a setting changed in
// between is shown. The text is wrapped in Translated because ToString yields a fixed word.
void DifficultyNote(UpcomingMatchPanel& panel) {
    Image& note = Bar(View(panel), TopRight(Theme::Margin, 44, 440, 56), Theme::Raised);
    Label(note, LeftStrip(28, 184), "Difficulty", Theme::Caption, TextAlign::Left, Theme::Muted);
    panel.difficultyText = Translated(Value(note, RightStrip(28, 188), {}, Theme::Caption, TextAlign::Right));
    panel.OnAppearingEvent.Add(
        [&panel] { panel.difficultyText->SetText(ToString(UI::Panels::MatchSettingsPanel::AILEVEL())); });
}

} // namespace

void RegisterPreMatchParts() {
    RegisterTemplate(SquadRowPath, BuildSquadRow);
    Resources::Register<Texture>(ShirtMaskPath, [] {
        // The mask is drawn at 88 units but rasterized at 192 pixels, about 2.2 pixels per unit,
        // which keeps it sharp on larger screens. The mipmaps keep it smooth when it is shrunk.
        return SvgTexture([] { return Resources::ReadText(std::string(ShirtMaskPath) + ".svg"); }, ShirtMaskPixels,
                          ShirtMaskPixels, {.mipmaps = true});
    });
}

void AddUpcomingMatchPanel(SceneObject& set) {
    auto& panel = ScreenPanel<UpcomingMatchPanel>(set, "UpcomingMatchPanel", Theme::Order::Panels);
    Backdrop(View(panel));
    Heading(View(panel), TopLeft(Theme::Margin, 32, 900, 80), "Line-ups");
    DifficultyNote(panel);

    SceneObject& stage = Group(View(panel), Center(0, 16, 1760, 788), "Teams");
    // The order must match Home = 0 and Away = 1. The cards take 780 each of the stage's 1760, so
    // the sign between them, 148 wide, has 26 free on both sides.
    panel.teams = {TeamBlock(stage, panel, Home), TeamBlock(stage, panel, Away)};
    Versus(stage, Top(0, 56, 148, 92));

    Image& start = ButtonFace(View(panel), Bottom(0, 36, 500, 96), "Kick Off", "Whistle", Emphasis::Primary);
    SnapButton(start, [&panel] { panel.StartMatch(); });
    start.Object().Add<UI::Navigation::GamepadClick>();
    Navigable(panel, Layer::Menu, {start.Object()});
}

} // namespace Velmora::Content
