/*
 * Lays out the wide scoreboard at the bottom of the screen, with a list of scorers above each
 * half. One helper builds both ends and mirrors the boxes for the away side. The panel gets the
 * finished texts, images and lists as its fields, and the scorer row only as a path, so the row
 * must be registered before one is made from that path.
 */
#include "Code/UI/MatchThemes/BigScorePanel.h"
#include "Code/UI/Panels/FinalWhistlePanel.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Content/Sounds/SoundPlayers.h"
#include "Platform/Widgets/RectMask.h"

namespace Velmora::Content {

using namespace Ui;
using UI::MatchThemes::BigScorePanel;

namespace {

constexpr const char* ScorerRowPath = "Interface/ScorerRow";
constexpr float BoardWidth = 1120;
constexpr float BoardHeight = 96;
constexpr float ScoreWidth = 260;
constexpr float RowWidth = 296;
constexpr float RowHeight = 40;
constexpr float RowSpacing = 4;
/// The latest goals of a side that has scored more push the earliest out at the top.
constexpr int RowsShown = 12;

void BuildScorerRow(SceneObject& row) {
    Place(row, Top(0, 0, RowWidth, RowHeight));
    Image& strip = Bar(row, Fill(), Theme::Navy.WithAlpha(0.92F));
    Icon(strip, Left(18, 0, 24, 24), "Ball");

    auto& element = row.Add<UI::InteractiveUIElement>();
    element.isInteractionEverEnabled = false;
    element.rectTransform = row.Get<RectTransform>();
    element.canvasGroup = row.Add<CanvasGroup>();
    element.canvasGroup->alpha = 0;
    element.appearAnimation = {Fade(*element.canvasGroup, 1, 0.25F)};
    // Quicker than the board, which would cut the fade short by switching the row off.
    element.disappearAnimation = {Fade(*element.canvasGroup, 0, 0.1F)};

    const TextStyle style = Theme::Sized(Theme::Strong, 24);
    auto& scorer = row.Add<UI::Events::ScoreboardScorerMember>();
    scorer.TargetElement = element;
    // Keeps clear of its neighbours: the ball ends at 18 + 24 = 42, and the minute takes the last
    // 18 + 54 = 72 units.
    scorer.scorerNameText = Value(strip, Fill(52, 2, 76, 2), {}, style, TextAlign::Left);
    scorer.minuteText = Value(strip, RightStrip(18, 54), {}, style, TextAlign::Right, Theme::Accent);
}

struct BoardEnd {
    Image& logo;
    Text& name;
    SceneObject& scorers;
};

BoardEnd TeamEnd(Node board, bool away) {
    // Its outer end lies behind the crest.
    constexpr float Inset = 44;
    // Half of what the score leaves, (1120 - 260) / 2 = 430, plus one slant so that the plate runs
    // under the score tile, less the inset at which it starts.
    constexpr float Width = (BoardWidth - ScoreWidth) / 2 + BoardHeight * Theme::Slant - Inset;
    Image& plate = Bar(board, Mirrored(LeftStrip(Inset, Width), away), Theme::Raised.WithAlpha(0.97F));
    plate.gradientTo = Theme::Navy.WithAlpha(0.97F);
    Text& name = Value(plate, Mirrored(Fill(88, 12, 34, 12), away), {}, Theme::Sized(Theme::Title, 42));

    // Both lists hang from the board's middle, so that they can change places at half time.
    const float listX = (ScoreWidth + RowWidth) / 2 - 20;
    const float listHeight = RowsShown * (RowHeight + RowSpacing);
    // With listX at (260 + 296) / 2 - 20 = 258, the home list sits at -250 and the away list at
    // 266. Twelve rows need 12 * (40 + 4) = 528 units of height.
    RowLayout& list =
        Column(board, Bottom((away ? listX : -listX) + 8, BoardHeight + 6, RowWidth, listHeight), RowSpacing);
    // Rows gather at the bottom end, so surplus ones pass the top edge, where the mask cuts them
    // off.
    list.alignment = 1;
    list.Object().Add<RectMask>();
    return {Picture(plate, Mirrored(Left(-20 - Inset, 0, 144, 144), away)), name, list.Object()};
}

} // namespace

void RegisterScorerRow() {
    RegisterTemplate(ScorerRowPath, BuildScorerRow);
}

void AddBigScorePanel(SceneObject& set) {
    auto& panel = ScreenPanel<BigScorePanel>(set, "BigScorePanel", Theme::Order::Hud);
    panel.Object().Add<UI::FinalWhistlePanel>();
    panel.scorerElementAsset = ScorerRowPath;
    panel.appearSoundId = InterfaceSound::Appear;
    panel.disappearSoundId = InterfaceSound::Disappear;
    // Low enough to pass under the touch buttons.
    SceneObject& board = Sliding(panel, Bottom(0, 40, BoardWidth, BoardHeight), {0, -50});

    const BoardEnd home = TeamEnd(board, false);
    const BoardEnd away = TeamEnd(board, true);
    panel.homeTeamLogo = home.logo;
    panel.homeTeamName = home.name;
    panel.homeScorerHolder = home.scorers;
    panel.awayTeamLogo = away.logo;
    panel.awayTeamName = away.name;
    panel.awayScorerHolder = away.scorers;

    // Added after both ends, so that it covers the inner ends of their plates.
    Image& score = ScoreTile(board, Center(0, 0, ScoreWidth, BoardHeight));
    const TextStyle figures{.size = 68, .bold = true};

    panel.homeScoreText = Value(score, LeftStrip(24, 94), {}, figures, TextAlign::Center, Theme::Night);
    panel.awayScoreText = Value(score, RightStrip(24, 94), {}, figures, TextAlign::Center, Theme::Night);
}

} // namespace Velmora::Content
