/*
 * Plays one match from kick-off to the final whistle and back to the menu, taking pictures and
 * timings on the way. Nearly all waiting goes through PlayUntil, which keeps the casual player
 * acting while the stage runs and catches the first goal whenever it falls. Progress is read from
 * the match manager for the state of play and from the game's own moments for whistles and
 * screens. Both need a loaded match, so KickOff has to come first.
 */
#include "Tools/ScreenTour/Tour.h"

#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Code/MatchEngine/UI/MatchPausePanel.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Rendering/Quality.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/UI/NoxUICanvasGame.h"
#include "Scripts/UI/NoxUICanvasPause.h"

namespace Velmora::Tools {
namespace {

using MatchEngine::MatchManager;
using MatchEngine::MatchStatus;
using enum NoxMatchManager::GAME_MOMENT;

// At 60 frames a second this is 5 seconds of game time.
constexpr std::size_t TimedFrames = 300;
/// Unscaled seconds that a half may take, with its goals and stoppages.
constexpr float LongestHalf = 400;
constexpr float LongestStoppage = 40;

bool IsOpenPlay() {
    const MatchManager& match = *MatchManager::Current();
    return match.MatchFlags == MatchStatus::Playing && match.brenicBlock == MatchManager::BRENIC_BLOCK::NONE;
}

// Compares with >= so that a moment which has already given way to a later one still counts. This
// relies on the moments being declared in the order in which a match reaches them. The manager is
// looked up once, when the condition is made.
std::function<bool()> HasCome(NoxMatchManager::GAME_MOMENT moment) {
    return
        [moment, shell = Ref<NoxMatchManager>(Scenes::Find<NoxMatchManager>())] { return shell->gameMoment >= moment; };
}

} // namespace

void Tour::KickOff() {
    hands.Press("Kick Off");
    const Clock::time_point start = Clock::now();
    const float unscaledStart = Time::UnscaledNow();
    stage.Await("the match to load", IsMatchLoaded);
    // The load time includes the first drawn frame, since a player waits until there is something
    // to see.
    DrawFrame();
    report.matchLoadMs = MillisecondsWaited(start, unscaledStart);
    Picture("loading");

    Expect(Scenes::ActiveName() == ToString(static_cast<Nox_STATICS::SCENES>(options.stadium)),
           "the chosen stadium is loaded");
    Expect(Quality::Level() == options.quality, "the match is drawn at the chosen quality");
    stage.RunFor(0.6F);
    SettledPicture("kick-off");
    PlayUntil("play to start", IsOpenPlay, LongestStoppage);
}

// Times two separate runs of frames, one drawn and one not, so that the cost of the game's logic
// can be told from the cost of a whole frame.
void Tour::MeasureFrames() {
    report.frameMs = TimeOpenPlay([this] { DrawFrame(); });
    report.logicMs = TimeOpenPlay([this] { stage.RunFrame(); });
}

std::vector<double> Tour::TimeOpenPlay(const std::function<void()>& playFrame) {
    std::vector<double> samples;
    while (samples.size() < TimedFrames) {
        if (!IsOpenPlay()) {
            // A stoppage after 200 samples throws them all away, and the count starts again from 0
            // in the next open play.
            samples.clear();
            PlayUntil("open play", IsOpenPlay, LongestStoppage);
        }
        // The player decides before the clock starts, so that its own cost stays out of the
        // sample.
        player.Update();
        const Clock::time_point start = Clock::now();
        playFrame();
        samples.push_back(MillisecondsSince(start));
    }
    return samples;
}

void Tour::TryCameras() {
    // NextCamera must go through the cameras in the order of this list, starting from the first.
    // Otherwise the awaited type does not come up and the wait runs out.
    for (const std::string& camera : Scenes::Find<NoxUICanvasGame>()->cameraTypes) {
        PlayFor(1);
        PlayUntil(
            fmt::format("open play under the camera {}", camera),
            [&] { return IsOpenPlay() && CameraSystem::Current()->CurrentCameraType() == camera; }, LongestStoppage);
        Picture("play-" + camera);
        hands.NextCamera();
    }
}

void Tour::Pause() {
    // The player is not updated again until the match resumes, so its last steering must not stay
    // in force over the pause screens.
    hands.Steer({});
    hands.Pause();
    SettledPicture("pause");
    // Scaled time stands still here, but the stage counts unscaled seconds and so can still wait
    // and take pictures.
    Expect(Scenes::Find<NoxUICanvasPause>() && Time::Scale() == 0, "the pause screen stops the clock");
    hands.Press("Settings");
    hands.Press("OK");
    hands.Press("Resume");
    PlayFor(1);
    Expect(Time::Scale() == Nox_STATICS::MatchTimeScale, "the match has resumed");
    Picture("resumed");

    if (options.device == TourDevice::gamepad)
        WorkThePausePanel();
}

// The match engine's own pause panel, which only the pad opens. Each setting goes one step and back, so that the rest
// of the tour looks as the options ask.
void Tour::WorkThePausePanel() {
    using MatchEngine::UI::MatchPausePanel;
    Devices::Tap(Device::Gamepad(), Control::Start);
    const MatchPausePanel& panel = *Scenes::Find<MatchPausePanel>();
    stage.Await("the pause panel", [&] { return panel.IsActive(); });
    SettledPicture("pause-panel");
    const SceneObject& cameras = panel.matchCameraSelector->Object();
    const SceneObject& qualities = panel.qualitySelector->Object();

    const std::string camera = CameraSystem::Current()->CurrentCameraType();
    // Both selectors have a "Left" and a "Right", so each press names the object whose button is
    // meant.
    hands.PressPointed("Right", cameras);
    stage.Await("another camera", [&] { return CameraSystem::Current()->CurrentCameraType() != camera; });
    const int quality = Quality::Level();
    hands.PressPointed("Left", qualities);
    Expect(Quality::Level() != quality, "the pause panel changes the quality");
    SettledPicture("pause-panel-changed");

    // Undoes the two changes; the checks below compare with the camera and level noted before
    // them.
    hands.PressPointed("Right", qualities);
    hands.PressPointed("Left", cameras);
    stage.Await("the first camera again", [&] { return CameraSystem::Current()->CurrentCameraType() == camera; });
    Expect(Quality::Level() == quality, "the pause panel brings the quality back");
    hands.PressPointed("Resume", panel.Object());
    PlayFor(1);
    Expect(!MatchEngine::MatchPause::IsPaused() && Time::Scale() == Nox_STATICS::MatchTimeScale,
           "the pause panel's own button resumes the match");
}

void Tour::HalfTime() {
    PlayUntil("the half-time whistle", HasCome(HALF_TIME), LongestHalf);
    PlayFor(1);
    Picture("half-time-whistle");
    PlayUntil("the half-time screen", HasCome(SECOND_HALF), LongestStoppage);
    WatchAdvert("half-time-advert");
    SettledPicture("half-time");
    hands.Press("Second Half");
    // The moment SECOND_HALF came with the half-time screen, so it cannot tell that play has
    // restarted. The half index and open play can.
    PlayUntil(
        "the second half", [] { return MatchManager::Current()->halfIndex == 2 && IsOpenPlay(); }, LongestStoppage);
    PlayFor(5);
    Picture("second-half");
}

void Tour::FullTime() {
    PlayUntil("the final whistle", HasCome(END_GAME), LongestHalf);
    PlayFor(1.5F);
    Picture("full-time-whistle");
    PlayUntil("the full-time screen", HasCome(WAITING_REMATCH), LongestStoppage);
    SettledPicture("full-time");
    hands.Press("Continue");
    // Here the advert follows the button, whereas at half time it comes before the screen with the
    // button.
    WatchAdvert("full-time-advert");
    stage.Await("the menu", [] { return !IsMatchLoaded() && Hands::Find("Start"); });
    SettledPicture("menu-again");
    Expect(Time::Scale() == 1, "the menu runs at time scale 1");
}

// With adverts declined none is awaited, as waiting for a "Close" that does not come would fail
// the step.
void Tour::WatchAdvert(const std::string& picture) {
    if (options.declineAdverts)
        return;
    stage.Await("an advert", [] { return Hands::Find("Close") != nullptr; });
    SettledPicture(picture);
    hands.Press("Close");
}

void Tour::PlayUntil(std::string_view what, const std::function<bool()>& hasCome, float seconds) {
    stage.Await(what, hasCome, seconds, [this] {
        player.Update();
        // Checked on the way through any wait, since nobody knows when a goal will fall. Only the
        // first is pictured, 1.5 seconds after it is noticed.
        if (!hasSeenGoal && Scenes::FindObject("Canvas_GOAL")) {
            hasSeenGoal = true;
            stage.RunFor(1.5F);
            Picture("goal");
        }
    });
}

void Tour::PlayFor(float seconds) {
    // The end is fixed when the condition is made, and the infinite limit leaves that condition
    // alone to end the wait.
    PlayUntil(
        "time to pass", [end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= end; }, Infinity);
}

} // namespace Velmora::Tools
