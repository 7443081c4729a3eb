/*
 * Builds the pause, half-time and full-time screens as object templates that share one layout.
 * Each builder adds its own screen component to the root and hands it to Report, which lays out
 * veil, title, score and statistics and returns an empty button row to fill. The score and
 * statistics helpers store references to their widgets in NoxUIScorePainel and
 * NoxUIMatchStatistics, so that those components can reach them. Buttons and cancelling call
 * methods of the screen component.
 */
#include "Content/Shell/MatchReports.h"

#include "Content/Interface/Kit.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Scripts/UI/NoxUICanvasGameFinished.h"
#include "Scripts/UI/NoxUICanvasHalfTime.h"
#include "Scripts/UI/NoxUICanvasPause.h"
#include "Scripts/UI/NoxUIMatchStatistics.h"
#include "Scripts/UI/NoxUIScorePainel.h"

namespace Velmora::Content {
namespace {

constexpr float Width = 1320;
constexpr float RowHeight = 60;
constexpr float ButtonHeight = Theme::TouchTarget;
constexpr Color SideColors[] = {Theme::Accent, Color::Hex(0x6FA8FF)};

// The order here is the order of the rows from top to bottom. Report takes the panel's height from
// the number of entries, so a new one makes the panel 60 taller and eats into the space left for
// the buttons.
constexpr std::pair<NoxUIStatisticItem NoxUIMatchStatistics::*, const char*> Rows[] = {
    {&NoxUIMatchStatistics::stPossession, "Possession"},
    {&NoxUIMatchStatistics::stAttempts, "Attempts"},
    {&NoxUIMatchStatistics::stAttemptsOnTarget, "Attempts on Target"},
    {&NoxUIMatchStatistics::stPasses, "Passes"},
    {&NoxUIMatchStatistics::stAccuratePasses, "Accurate Passes"},
    {&NoxUIMatchStatistics::stPassingPercentage, "Passing Percentage"},
    {&NoxUIMatchStatistics::stBallWinning, "Ball Winning"},
    {&NoxUIMatchStatistics::stRunningDistance, "Running Distance"},
    {&NoxUIMatchStatistics::stCorners, "Corners"},
};

void AddScore(Ui::Node parent, Ui::Box box, bool finalScore) {
    Image& panel = Ui::Panel(parent, box);
    auto& score = panel.Object().Add<NoxUIScorePainel>();
    score.finalScore = finalScore;
    // Boxes are written once for the left team and mirrored for the right. The alignment of the
    // name is not part of its box, so it is chosen separately.
    for (const bool right : {false, true}) {
        const auto place = [right](Ui::Box left) { return Ui::Mirrored(left, right); };
        Image& flag = Ui::Flag(panel, place(Ui::Left(32, 0, 144, 108)));
        Image& plate = Ui::Bar(panel, place(Ui::Center(-66, 0, 144, 116)), Theme::White);
        (right ? score.flagRight : score.flagLeft) = flag;
        (right ? score.starRight : score.starLeft) =
            Ui::Icon(flag, place(Ui::TopRight(-26, -24, 64, 64)), "Star", Theme::Accent);
        (right ? score.nameTeamRight : score.nameTeamLeft) =
            Ui::Value(panel, place(Ui::Left(200, 0, 306, 80)), {}, Theme::Sized(Theme::Title, 46),
                      right ? TextAlign::Right : TextAlign::Left);
        (right ? score.scoreRight : score.scoreLeft) = Ui::Value(
            plate, Ui::Fill(16, 0, 16, 0), {}, Theme::Sized(Theme::Display, 88), TextAlign::Center, Theme::Night);
    }
}

NoxUIStatisticItem AddRow(Ui::Node row, const std::string& key) {
    NoxUIStatisticItem item;
    item.middle = Ui::Label(row, Ui::Center(0, 0, 400, 52), key, Theme::Caption, TextAlign::Center, Theme::Muted);
    for (const int side : {0, 1}) {
        const auto place = [side](Ui::Box left) { return Ui::Mirrored(left, side == 1); };
        item.side[side] = Ui::Value(row, place(Ui::LeftStrip(16, 160)), "0");
        item.share[side] = Ui::Meter(row, place(Ui::Left(190, 0, 240, 14)), SideColors[side]);
        item.share[side]->fillDirection = side == 0 ? Image::Direction::Left : Image::Direction::Right;
    }
    return item;
}

void AddStatistics(Ui::Node parent, Ui::Box box) {
    Image& panel = Ui::Panel(parent, box);
    auto& statistics = panel.Object().Add<NoxUIMatchStatistics>();
    int index = 0;
    for (const auto& [item, key] : Rows) {
        // The index goes up only in the next statement, after the shade has used it, so even rows
        // are tinted and odd ones clear. Row 0 starts at 16, row 1 at 76, and the ninth runs from
        // 496 to 556, which leaves 16 of the panel's 572 below it.
        const Color shade = Theme::White.WithAlpha(index % 2 == 0 ? 0.05F : 0);
        statistics.*item = AddRow(Ui::Card(panel, Ui::TopStrip(16 + RowHeight * index++, RowHeight, 16), shade), key);
    }
}

/// Returns the row for the screen's buttons. Cancelling resumes.
RowLayout& Report(NoxUIMainCanvas& screen, const std::string& titleKey, bool finalScore = false) {
    SceneObject& root = screen.Object();
    Ui::Screen(root, Theme::Order::Menu);
    Ui::Modal(root).onCancel.Add(screen, [&screen] { screen.CustomResume(); });
    // Darker than most veils: the title stands where the scoreboard does.
    Ui::Veil(root).color.a = 0.92F;

    // The parts are placed by hand within 976: title to 80, score from 100 to 264, statistics from
    // 276 to 276 + 32 + 9 * 60 = 848. That leaves 128 for the button row and the gap above it.
    SceneObject& report = Ui::Group(root, Ui::Center(0, 0, Width, 976), "Report");
    Ui::Heading(report, Ui::TopStrip(0, 80), titleKey, Theme::Sized(Theme::Title, 66));
    AddScore(report, Ui::TopStrip(100, 164), finalScore);
    AddStatistics(report, Ui::TopStrip(276, 32 + RowHeight * std::size(Rows)));
    return Ui::Row(report, Ui::BottomStrip(0, ButtonHeight), 12);
}

// Call this after Report, because the focus scope is looked up on the screen's object and used at
// once. The button is selected first wherever it stands in the row.
void AddResume(RowLayout& buttons, NoxUIMainCanvas& screen, const std::string& key) {
    Button& button = Ui::PrimaryButton(buttons, Ui::Sized(460, ButtonHeight), key, "Play");
    button.onClick.Add(screen, [&screen] { screen.CustomResume(); });
    screen.Object().Get<FocusScope>()->firstSelected = button;
}

void AddSettingsAndLeave(RowLayout& buttons, NoxUIMainCanvas& screen) {
    Ui::TextButton(buttons, Ui::Sized(418, ButtonHeight), "Leave Match", "Home").onClick.Add(screen, [&screen] {
        screen.backToMainMenu();
    });
    Ui::TextButton(buttons, Ui::Sized(418, ButtonHeight), "Settings", "Settings").onClick.Add(screen, [&screen] {
        screen.onConfigPressed();
    });
}

// Resume is added last, so it ends the row. The widths fill the report exactly: 418 + 418 + 460
// and two gaps of 12 make 1320, so widening one button means narrowing another.
void BuildBreak(NoxUIMainCanvas& screen, const std::string& titleKey, const std::string& resumeKey) {
    RowLayout& buttons = Report(screen, titleKey);
    AddSettingsAndLeave(buttons, screen);
    AddResume(buttons, screen, resumeKey);
}

// This screen offers neither settings nor leaving: Continue and cancelling both end in
// CustomResume.
void BuildFullTime(SceneObject& root) {
    auto& screen = root.Add<NoxUICanvasGameFinished>();
    AddResume(Report(screen, "Full Time", true), screen, "Continue");
}

} // namespace

void RegisterMatchReports() {
    RegisterTemplate("Canvas_PAUSE",
                     [](SceneObject& root) { BuildBreak(root.Add<NoxUICanvasPause>(), "Pause", "Resume"); });
    RegisterTemplate("Canvas_HALF_TIME", [](SceneObject& root) {
        BuildBreak(root.Add<NoxUICanvasHalfTime>(), "Half Time", "Second Half");
    });
    RegisterTemplate("Canvas_GAME_FINISHED", BuildFullTime);
}

} // namespace Velmora::Content
