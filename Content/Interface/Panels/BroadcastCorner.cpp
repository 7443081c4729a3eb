/*
 * Builds the match display in the top left corner: a scoreboard with a clock, a tactic tile under
 * each team and a statistics card below them. The slanted pieces are placed by constants that add
 * or take away a slant, so that neighbours close up without steps. Each builder makes its panel,
 * draws the shapes and hands texts and images over to the panel's fields. The order in which parts
 * are added matters, because later ones lie over earlier ones.
 */
#include "Code/MatchEngine/UI/TacticPresenter.h"
#include "Code/MatchEngine/UI/TeamTacticsUI.h"
#include "Code/UI/MatchThemes/LiveScoreboardPanel.h"
#include "Code/UI/MatchThemes/LiveStatistics.h"
#include "Code/UI/Utilities/SquadPosition.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Content/Interface/Panels/TeamBadges.h"
#include "Content/Shell/HudParts.h"

namespace Velmora::Content {

using namespace Ui;
using MatchEngine::UI::TacticPresenter;
using MatchEngine::UI::TeamTacticsUI;
using UI::MatchThemes::LiveScoreboardPanel;
using UI::MatchThemes::LiveStatistics;

namespace {

constexpr float BoardHeight = 60;
/// Neighbouring slanted tiles overlap by this much to close up.
constexpr float Lean = BoardHeight * Theme::Slant;
constexpr float ClockWidth = 142;
constexpr float TeamWidth = 292;
constexpr float ScoreWidth = 150;
constexpr float TeamsLeft = ClockWidth - Lean;
// Each team tile reaches one lean under the score, so only 292 - Lean of it counts. The sum is 734
// - 2 * Lean.
constexpr float TeamsWidth = 2 * (TeamWidth - Lean) + ScoreWidth;
constexpr float TacticHeight = 48;

constexpr TextStyle TeamName = Theme::Sized(Theme::Action, 27);
constexpr TextStyle Figures{.size = 40, .bold = true};

struct ScoreboardEnd {
    Image& colors;
    Image& flag;
    Text& name;
};

ScoreboardEnd TeamTile(Node teams, bool away) {
    Image& tile = Bar(teams, Mirrored(LeftStrip(0, TeamWidth), away), Theme::Raised);
    tile.gradientTo = Theme::Navy;
    // The colour strip ends at 26, the flag spans 34 to 82 and the name starts at 90; the away
    // tile counts the same from its right edge.
    return {Bar(tile, Mirrored(LeftStrip(0, 26), away), Theme::White), Flag(tile, Mirrored(Left(34, 0, 48, 36), away)),
            Value(tile, Mirrored(Fill(90, 8, 20, 8), away), {}, TeamName)};
}

void AddLiveScoreboard(Node corner) {
    auto& panel = FadingPanel<LiveScoreboardPanel>(corner, TopStrip(0, BoardHeight), "LiveScoreboardPanel");
    SceneObject& board = Sliding(panel, Fill(), {0, 30});
    panel.timeCounter = Value(Bar(board, LeftStrip(0, ClockWidth), Theme::White), Fill(14, 4, 14, 4), {},
                              Theme::Sized(Figures, 32), TextAlign::Center, Theme::Night);

    SceneObject& teams = Group(board, LeftStrip(TeamsLeft, TeamsWidth), "Teams");
    const ScoreboardEnd home = TeamTile(teams, false);
    const ScoreboardEnd away = TeamTile(teams, true);
    panel.homeTeamColors = home.colors;
    panel.homeTeamFlag = home.flag;
    panel.homeTeamName = home.name;
    panel.awayTeamColors = away.colors;
    panel.awayTeamFlag = away.flag;
    panel.awayTeamName = away.name;

    // Goes in after the tiles, to cover their inner ends.
    Image& score = ScoreTile(teams, Center(0, 0, ScoreWidth, BoardHeight));
    panel.homeScoreText = Value(score, LeftStrip(14, 54), {}, Figures, TextAlign::Center, Theme::Night);
    panel.awayScoreText = Value(score, RightStrip(14, 54), {}, Figures, TextAlign::Center, Theme::Night);
}

/// Six notches from the most cautious tactic to the boldest, and the marker that slides over them.
void AddTacticScale(TacticPresenter& presenter, Node tile) {
    constexpr float Pitch = 40;
    const auto notch = [](float x) { return Bottom(x, 6, Pitch - 3, 8); };
    // Centres the notches on the tile. With six presets the first is at 40 * (0 - 2.5) - 3 = -103
    // and the last at 40 * 2.5 - 3 = 97; a width of 37 leaves gaps of 3.
    for (int preset = 0; preset < TacticPresenter::PresetCount; ++preset) {
        presenter.xPoints[preset] =
            Pitch * (static_cast<float>(preset) - (TacticPresenter::PresetCount - 1) / 2.0F) - 3;
        Bar(tile, notch(presenter.xPoints[preset]), Theme::White.WithAlpha(0.2F));
    }

    const Color cautious = Color::Hex(0x3FA2FF);
    // The marker has the size of a notch and is added last, so it lies over whichever notch it is
    // on. It starts on the first.
    presenter.image = Bar(tile, notch(presenter.xPoints[0]), cautious);
    presenter.imageRect = presenter.image->rectTransform();
    presenter.colorGradient = {
        {{0.17F, cautious}, {0.67F, Theme::Accent}, {0.83F, Color::Hex(0xFFB22E)}, {1, Theme::Danger}}};
    presenter.movementCurve = presenter.colorCurve = AnimationCurve::EaseInOut();
}

TacticPresenter& TacticIndicator(Node row, bool away) {
    const Box box = Mirrored(LeftStrip(0, TeamWidth - 2), away);
    auto& presenter = FadingPanel<TacticPresenter>(row, box, away ? "AwayTactic" : "HomeTactic");
    Image& tile = Bar(Sliding(presenter, Fill(), {0, 12}), Fill(), Theme::Night);
    AddTacticScale(presenter, tile);

    // The bottom margin of 15 clears the notches, which reach from 6 to 14 above the tile's lower
    // edge.
    auto& caption = FadingPanel<UI::Panel>(tile, Fill(18, 2, 14, 15), "Caption");
    presenter.tacticTextPanel = caption;
    presenter.tacticText = Translated(Value(View(caption), Fill(), {}, Theme::Sized(Theme::Caption, 21)));
    return presenter;
}

void AddTacticIndicators(Node corner) {
    // Moved left by the slant of its own height, so that the leaning edge of the tiles above runs
    // on through this strip.
    const Box belowTeams = TopLeft(TeamsLeft - TacticHeight * Theme::Slant, BoardHeight, TeamsWidth - 2, TacticHeight);
    auto& tactics = FadingPanel<TeamTacticsUI>(corner, belowTeams, "TeamTacticsUI");
    // The indicators must be running when a side picks its first tactic, which may be before the panel opens.
    View(tactics).SetActive(true);
    tactics.dontDisableWhenDisappear = true;
    tactics.homeTacticPresenter = TacticIndicator(View(tactics), false);
    tactics.awayTacticPresenter = TacticIndicator(View(tactics), true);
}

/// It lies over the team's name, and takes its place for the statistics that are about one player.
void AddPlayerBlock(LiveStatistics::Team& side, Node row) {
    // In a row 640 wide this covers 76 to 444: all of the name's 80 to 436, but neither the flag,
    // which ends at 68, nor the figures, which start at 452.
    Image& block = Block(row, Fill(76, 4, 196, 4), Theme::Navy);
    side.faceHolder = block.Object();
    LiveStatistics::PlayerFace& face = side.generalFace;
    face.playerName = Value(block, Fill(4, 4, 128, 4), {}, Theme::Sized(Theme::Strong, 25), TextAlign::Left);

    Image& chip = Bar(block, Right(0, 0, 120, 30), Theme::Blue);
    const TextStyle small = Theme::Sized(Theme::Caption, 19);
    face.squadPosition = chip.Object().Add<UI::SquadPosition>();
    face.squadPosition->positionText = Value(chip, LeftStrip(10, 60), {}, small);
    face.overallText = Value(chip, RightStrip(12, 36), {}, small, TextAlign::Center, Theme::Accent);
    face.playerHolders = {chip.Object()};
}

TeamBadges::Badge StatisticRow(LiveStatistics& panel, Node card, int side) {
    constexpr float Height = 50;
    const float top = 40 + Height * static_cast<float>(side);
    // Each row moves left by the slant of the distance from the title to its own lower edge: 50 *
    // Slant for side 0 and 100 * Slant for side 1. The left edges thus form one line.
    Image& row = Bar(card, TopLeft(-(top + Height - 40) * Theme::Slant, top, 640, Height), Theme::Navy);
    if (side == Away)
        Bar(row, TopStrip(0, 2, 12), Theme::Blue);
    Image& flag = Flag(row, Left(24, 0, 44, 33));
    Text& name = Value(row, Fill(80, 6, 204, 6), {}, Theme::Sized(TeamName, 25), TextAlign::Left);
    // Has to follow the name, which it must cover.
    AddPlayerBlock(panel.sides[side], row);
    panel.sides[side].stats = Value(Bar(row, RightStrip(0, 188), side == Home ? Theme::White : Color::Hex(0xDCE5FA)),
                                    Fill(18, 4, 18, 4), {}, Theme::Sized(Figures, 28), TextAlign::Center, Theme::Night);
    return {.flag = flag, .name = name};
}

void AddLiveStatistics(Node corner) {
    // Starts at 60 + 48 + 10 = 118, clear of the tactic tiles. The title and two rows take 40 + 2
    // * 50 = 140 of the 148 units.
    auto& panel =
        FadingPanel<LiveStatistics>(corner, TopLeft(22, BoardHeight + TacticHeight + 10, 640, 148), "LiveStatistics");
    SceneObject& card = Sliding(panel, Fill(), {-60, 0});
    Image& title = Bar(card, TopLeft(0, 0, 380, 40), Theme::Accent);
    panel.infoText =
        Value(title, Fill(22, 2, 22, 2), {}, Theme::Sized(Theme::Action, 24), TextAlign::Left, Theme::Night);
    panel.regularStatistics = {card};
    panel.Object().Add<TeamBadges>().sides = {StatisticRow(panel, card, Home), StatisticRow(panel, card, Away)};

    using enum LiveStatistics::StatisticsType;
    panel.options = {
        {TeamPossession, 30},  {TeamAttempts, 25},      {TeamPassing, 20},           {TeamRunDistance, 8},
        {TeamBallWinning, 10}, {TeamBallLosing, 6},     {PlayerAttemps, 14},         {PlayerPassing, 14},
        {PlayerRating, 10},    {PlayerBallWinning, 10}, {PlayerBestRunDistance, 10}, {PlayerBestDribblingDistance, 10},
    };
}

} // namespace

void AddBroadcastCorner(SceneObject& set) {
    SceneObject& area = HudArea(set.AddChild("Broadcast"), Theme::Order::Hud);
    // The height has to hold the lowest part, the statistics card, which ends at 118 + 148 = 266.
    SceneObject& corner = Group(area, TopLeft(Theme::Margin, 32, TeamsLeft + TeamsWidth, 280), "Corner");
    AddTacticIndicators(corner);
    AddLiveStatistics(corner);
    // Comes last, so that it covers the tactic tiles while they slide into place from 12 units
    // off.
    AddLiveScoreboard(corner);
}

} // namespace Velmora::Content
