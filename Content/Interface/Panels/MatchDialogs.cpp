/*
 * Builds two modal panels for a match: the pause dialog with its camera and graphics choices, and
 * the statistics table with both teams and the score. Each fills a dialog on the panel's view,
 * hands the controls to the panel's fields, and gives cancelling the same action as one of its
 * buttons. For the pause that is resuming, for the statistics the step on to the rewards.
 */
#include "Code/GameInput.h"
#include "Code/MatchEngine/Statistics/UI/MatchStatistics.h"
#include "Code/MatchEngine/Statistics/UI/MatchStatisticsTeam.h"
#include "Code/MatchEngine/UI/MatchPausePanel.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Content/Sounds/SoundPlayers.h"

namespace Velmora::Content {

using namespace Ui;
using MatchEngine::UI::MatchPausePanel;
using MatchEngine::UI::MatchStatistics;
using MatchEngine::UI::MatchStatisticsTeam;

namespace {

// Both scores stand on the one tile between the teams, so it is passed in apart from the header,
// and each side takes its own half.
MatchStatisticsTeam& TeamHeader(Node header, Node score, bool away) {
    auto& team = Group(header, Mirrored(LeftStrip(0, 500), away), "Team").Add<MatchStatisticsTeam>();
    team.teamLogoImages = {Picture(team, Mirrored(Left(-10, 0, 140, 140), away))};
    team.teamNameTexts = {Value(team, Mirrored(TopLeft(140, 12, 350, 64), away), {}, Theme::Sized(Theme::Title, 46),
                                away ? TextAlign::Right : TextAlign::Left)};
    team.scoreTexts = {Value(score, Mirrored(LeftStrip(22, 84), away), {}, {.size = 64, .bold = true},
                             TextAlign::Center, Theme::Night)};

    // The side goes in twice: once to mirror the box, and once for the rating bar itself.
    const RatingBar rating = Rating(team, Mirrored(TopLeft(140, 74, 320, 56), away), away);
    team.overallFiller = rating.filler;
    team.overallText = rating.figure;
    return team;
}

MatchStatistics::Row FigureRow(Node table, const std::string& key) {
    Image& row = Bar(table, TopStrip(0, 50), Theme::Raised);
    Label(row, Fill(320, 4, 320, 4), key, Theme::Caption, TextAlign::Center, Theme::Muted);
    // Runs from 40 to 300, and the away figure mirrors it, so both stay 20 units clear of the
    // label, which begins 320 from either edge.
    const Box home = LeftStrip(40, 260);
    const TextStyle style = Theme::Sized(Theme::Strong, 32);
    return {Value(row, home, {}, style, TextAlign::Left), Value(row, Mirrored(home), {}, style, TextAlign::Right)};
}

void AddFigures(MatchStatistics& panel, Node table) {
    panel.possessionText = FigureRow(table, "Possession");
    panel.attemptCountText = FigureRow(table, "Attempts");
    panel.succesfulAttemptCountText = FigureRow(table, "Attempts on Target");
    panel.passingCount = FigureRow(table, "Passes");
    panel.succesfulPassingCountText = FigureRow(table, "Accurate Passes");
    panel.passingPercentageText = FigureRow(table, "Passing Percentage");
    panel.ballWinningCountText = FigureRow(table, "Ball Winning");
    panel.totalDistanceText = FigureRow(table, "Running Distance");
    panel.cornersCountText = FigureRow(table, "Corners");
}

} // namespace

void AddPausePanel(SceneObject& set) {
    auto& panel = ScreenPanel<MatchPausePanel>(set, "MatchPausePanel", Theme::Order::Panels);
    SceneObject& body = Dialog(View(panel), 1120, 600, "Pause");

    const Stepper camera = StepperRow(body, TopStrip(44, 120, 44), "Camera", "Camera");
    const Stepper quality = StepperRow(body, TopStrip(184, 120, 44), "Graphics Quality", "Settings");
    panel.matchCameraSelector = camera.selector;
    panel.cameraText = camera.value;
    panel.qualitySelector = quality.selector;
    panel.qualityText = quality.value;

    // Shared by the button and cancelling. It refers to the panel, which must outlive both
    // handlers.
    const auto resume = [&panel] { panel.Disappear(); };
    const Box leaveBox = BottomLeft(44, 48, 500, 96);
    SnapButton(ButtonFace(body, leaveBox, "Leave Match", "Home"), MatchPausePanel::LeaveMatch);
    Image& resumeButton = ButtonFace(body, Mirrored(leaveBox), "Resume", "Play", Emphasis::Primary);
    SnapButton(resumeButton, resume);
    Modal(View(panel)).onCancel.Add(resume);
    Navigable(panel, Layer::Pause, {resumeButton.Object()});
}

void AddStatisticsPanel(SceneObject& set) {
    auto& panel = ScreenPanel<MatchStatistics>(set, "MatchStatistics", Theme::Order::Panels);
    panel.appearSoundId = InterfaceSound::Appear;
    panel.disappearSoundId = InterfaceSound::Disappear;
    SceneObject& body = Dialog(View(panel), 1360, 950, "Statistics");

    SceneObject& header = Group(body, TopStrip(22, 140, 44), "Header");
    // The header is 1360 - 2 * 44 = 1272 wide, and the two team blocks of 500 leave 272 for this
    // tile of 236.
    Image& score = ScoreTile(header, Center(0, 0, 236, 92));
    panel.homeTeam = TeamHeader(header, score, false);
    panel.awayTeam = TeamHeader(header, score, true);
    // The body is 950 - 104 = 846 high, which leaves 846 - 182 - 160 = 504 for the table. Nine
    // rows need 9 * 50 + 8 * 5 = 490, so a tenth would not fit.
    AddFigures(panel, Column(body, Fill(44, 182, 44, 160), 5));

    RowLayout& buttons = Row(body, BottomStrip(38, 96), 24);
    const auto close = [&panel] { panel.GoToMatchRewards(); };
    SceneObject& closeButton = SnapButton(ButtonFace(buttons, Ui::Sized(400, 96), "Close"), close).Object();
    Image& quit = ButtonFace(buttons, Ui::Sized(480, 96), "Main Menu", "Home", Emphasis::Primary);
    panel.quitMatchButton = SnapButton(quit, MatchStatistics::QuitMatch).Object();
    // Switched off at first. The panel holds the object, so showing it later is left to the panel.
    panel.quitMatchButton->SetActive(false);

    // Opening took the controls away from the match.
    panel.DisappearEvent.Add(GameInput::SwitchToMatchEngine);
    Modal(View(panel)).onCancel.Add(close);
    Navigable(panel, Layer::Statistics, {closeButton});
}

} // namespace Velmora::Content
