/*
 * Takes the game through a fixed list of steps, from launch through a match and back to the menu,
 * and stops at the first that throws a TourFailure. The steps and the random bouts share one
 * stage, which advances the game frame by frame, and press buttons on it through the hands. Each
 * step starts on the screen where the one before it ended, so their order matters. Pictures are
 * numbered and listed in the report as they are saved.
 */
#include "Tools/ScreenTour/Tour.h"

#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Platform/Backends/Png/SavePng.h"
#include "Platform/Backends/Sdl/DesktopPlatform.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Rendering/RenderDevice.h"
#include "Scripts/UI/NoxUICanvasMainMenu.h"
#include "Tools/ScreenTour/Monkey.h"

namespace Velmora::Tools {
namespace {

/// The buttons that lead out of a screen and towards the menu.
constexpr const char* WaysOut[] = {"Decline", "Close", "OK", "Cancel", "Back", "Leave Match", "Continue"};
constexpr int MostScreensDeep = 12;
/// Seconds for the slowest screen to come or go.
constexpr float TransitionTime = 2;
/// Drawing is slow, but whatever state the monkey brings about must be drawable too.
constexpr int MonkeyFramesPerDrawing = 240;
constexpr float LongestBout = 20;
constexpr float HalfTimeMinute = 45;
/// Where in a match the bouts start, in turn; none is the menu.
constexpr std::optional<float> BoutMinutes[] = {1.0F, 44.5F, 89.5F, std::nullopt};

} // namespace

// Members are initialised in the order of their declaration, so the options are filled before the
// stage takes its seed from them, and the stage exists before the hands are given it.
Tour::Tour(TourOptions given)
    : options(std::move(given)), stage(options.seed), hands(stage, options.device), player(hands) {
    std::filesystem::create_directories(options.out);
    InstallOffscreenWindow(stage.runtime, options.width, options.height);
}

bool Tour::Walk() {
    constexpr std::pair<const char*, void (Tour::*)()> Steps[] = {
        {"launch", &Tour::Launch},           {"consent", &Tour::GiveConsent}, {"language", &Tour::ChooseLanguage},
        {"configuration", &Tour::Configure}, {"teams", &Tour::ChooseTeams},   {"formation", &Tour::ChooseFormation},
        {"stadium", &Tour::ChooseStadium},   {"kick-off", &Tour::KickOff},    {"open play", &Tour::MeasureFrames},
        {"cameras", &Tour::TryCameras},      {"pause", &Tour::Pause},         {"half time", &Tour::HalfTime},
        {"full time", &Tour::FullTime},      {"monkey", &Tour::Rampage},
    };
    for (const auto& [name, step] : Steps) {
        try {
            (this->*step)();
        } catch (const TourFailure& failure) {
            fmt::print(stderr, "The step \"{}\" was not reached: {}.\n", name, failure.what());
            // Shows the screen on which the tour got stuck, and is listed in the report like any
            // other picture.
            Picture("failure");
            return false;
        }
    }
    return true;
}

// The monkey soon leaves any match, so it gets short bouts, which start at each of the game's turning points.
void Tour::Rampage() {
    if (options.monkey <= 0)
        return;
    Monkey monkey(options.seed);
    // Rounding up keeps a bout within LongestBout: 50 seconds make 3 bouts of about 16.7 seconds
    // each, not 2 of 25.
    const int bouts = static_cast<int>(std::ceil(options.monkey / LongestBout));
    for (int bout = 0; bout < bouts; ++bout) {
        // Bouts 0, 1 and 2 start at minutes 1, 44.5 and 89.5, bout 3 stays in the menu, and bout 4
        // is back at minute 1.
        if (const std::optional<float> minute = BoutMinutes[bout % std::size(BoutMinutes)]) {
            StartAnotherMatch();
            SkipToMinute(*minute);
        }
        for (const float end = Time::UnscaledNow() + options.monkey / bouts; Time::UnscaledNow() < end;) {
            monkey.Update();
            Time::FrameCount() % MonkeyFramesPerDrawing == 0 ? DrawFrame() : stage.RunFrame();
        }
        Monkey::LetGo();
        ReturnToMenu();
    }
    // After all that random input, a match must still load and run at its proper speed.
    StartAnotherMatch();
    Picture("after-monkey");
}

void Tour::SkipToMinute(float minute) {
    MatchEngine::MatchManager& match = *MatchEngine::MatchManager::Current();
    // A minute in the second half cannot be set straight away: the first half has to end and its
    // screen be passed. So 89.5 goes by way of 45, while 44.5 is set directly.
    if (minute > HalfTimeMinute) {
        match.SetMinutes(HalfTimeMinute);
        // An advert, with its "Close", may come before the half-time screen, so either button ends
        // the wait.
        PlayUntil(
            "the half-time screen", [] { return Hands::Find("Close") || Hands::Find("Second Half"); }, 60);
        stage.RunFor(TransitionTime);
        if (Hands::Find("Close"))
            hands.Press("Close");
        hands.Press("Second Half");
        // Waiting for minute 46 makes sure that the second half is under way before the clock is
        // moved again.
        PlayUntil(
            "the second half", [&] { return match.halfIndex == 2 && match.minutes() > HalfTimeMinute + 1; }, 60);
    }
    match.SetMinutes(minute);
}

// Each round lets the screen settle and then takes at most one way out, so a chain of screens is
// left one by one. The bound turns a loop between screens into a failure.
void Tour::ReturnToMenu() {
    for (int screen = 0; screen < MostScreensDeep; ++screen) {
        stage.RunFor(TransitionTime);
        if (!IsMatchLoaded() && (Hands::Find("Start") || Hands::Find("Play")))
            return Expect(Time::Scale() == 1, "the menu runs at time scale 1");

        try {
            TakeAWayOut();
        } catch (const ButtonGone&) {
            continue; // The match ran on, and has brought up another screen.
        }
    }
    throw TourFailure("no way led back to the menu");
}

void Tour::TakeAWayOut() {
    // The first name in WaysOut that is on screen wins, whatever else is shown. With no such
    // button, no pause and no match, nothing is pressed and the next round looks again.
    const auto* wayOut = std::ranges::find_if(WaysOut, [](const char* name) { return Hands::Find(name) != nullptr; });
    if (wayOut != std::end(WaysOut))
        hands.Press(*wayOut);
    else if (MatchEngine::MatchPause::IsPaused())
        Devices::Tap(Device::Gamepad(), Control::ButtonEast); // Only a pad opens that panel, so there is one at hand.
    else if (IsMatchLoaded())
        hands.Pause();
}

void Tour::StartAnotherMatch() {
    // ReturnToMenu may stop at either "Start" or "Play", so the first press is needed only
    // sometimes.
    if (Hands::Find("Start"))
        hands.Press("Start");
    hands.Press("Play");
    hands.Press("Right");
    hands.Press("Kick Off");
    stage.Await("the match to load", IsMatchLoaded);
    Expect(Scenes::ActiveName() == ToString(Nox_STATICS::StoredStadium()), "the next stadium is loaded");
    PlayUntil(
        "the kick-off", [] { return MatchEngine::MatchManager::Current()->minutes() > 1; }, 30);
    Expect(Time::Scale() == Nox_STATICS::MatchTimeScale, "the match runs at its own speed");
}

void Tour::Picture(const std::string& name) {
    // The capture comes before the clock starts, so only the saving counts as time spent on
    // pictures.
    const Bitmap picture = Runtime::Get<RenderDevice>().Capture();
    const Clock::time_point start = Clock::now();
    // Added before the file is named, so that numbering starts at 01, as in "01-title.png".
    report.screens.push_back(name);
    SavePng(picture, options.out / fmt::format("{:02}-{}.png", report.screens.size(), name));
    msSpentOnPictures += MillisecondsSince(start);
}

void Tour::SettledPicture(const std::string& name) {
    stage.RunFor(TransitionTime);
    Picture(name);
}

void Tour::DrawFrame() {
    stage.runtime.drawing = true;
    stage.RunFrame();
    Runtime::Get<RenderDevice>().Finish();
    stage.runtime.drawing = false;
}

double Tour::MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Tour::MillisecondsWaited(Clock::time_point start, float unscaledStart) {
    // 300 ms on the real clock during which the game advanced 0.5 unscaled seconds give 300 + 500
    // = 800 ms.
    return MillisecondsSince(start) + (Time::UnscaledNow() - unscaledStart) * std::milli::den;
}

bool Tour::IsMatchLoaded() {
    const MatchEngine::MatchEngineLoader* loader = MatchEngine::MatchEngineLoader::Current();
    return loader && loader->isLoaded();
}

void Tour::Expect(bool holds, std::string_view what) {
    // The wording completes the sentence that Walk prints after the name of the step.
    if (!holds)
        throw TourFailure(fmt::format("it is not true that {}", what));
}

} // namespace Velmora::Tools
