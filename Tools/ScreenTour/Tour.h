#pragma once

#include <chrono>

#include "Tools/ScreenTour/CasualPlayer.h"
#include "Tools/ScreenTour/TourReport.h"

namespace Velmora::Tools {

/// A new player's road from the first launch to full time and back. It looks at the game to know where it is, but
/// acts through device events alone, save that it moves the match clock on for the monkey.
class Tour {
public:
    explicit Tour(TourOptions options);

    /// False, after naming the step on standard error, when a step was not reached.
    bool Walk();
    const TourReport& Report() const { return report; }

private:
    using Clock = std::chrono::steady_clock;

    // The menus (TourMenus.cpp)
    void Launch();
    void GiveConsent();
    void ChooseLanguage();
    void Configure();
    void ChooseTeams();
    void ChooseFormation();
    void ChooseStadium();

    // The match (TourMatch.cpp)
    void KickOff();
    void MeasureFrames();
    void TryCameras();
    void Pause();
    void WorkThePausePanel();
    void HalfTime();
    void FullTime();
    void PlayUntil(std::string_view what, const std::function<bool()>& hasCome, float seconds);
    void PlayFor(float seconds);
    /// Milliseconds for each of a run of frames that no stoppage breaks.
    std::vector<double> TimeOpenPlay(const std::function<void()>& playFrame);
    void WatchAdvert(const std::string& picture);

    // The monkey, and the way home (Tour.cpp)
    void Rampage();
    void SkipToMinute(float minute);
    void ReturnToMenu();
    void TakeAWayOut();
    void StartAnotherMatch();

    /// Saves the frame as it stands as "NN-name.png".
    void Picture(const std::string& name);
    /// Lets a screen finish appearing first.
    void SettledPicture(const std::string& name);
    /// Plays one frame, and draws it to its end.
    void DrawFrame();
    static double MillisecondsSince(Clock::time_point start);
    /// As a player would have waited: the tour hurries through the game's own delays, so those are added.
    static double MillisecondsWaited(Clock::time_point start, float unscaledStart);
    static bool IsMatchLoaded();
    static void Expect(bool holds, std::string_view what);

    const Clock::time_point launched = Clock::now();
    TourOptions options;
    Stage stage;
    Hands hands;
    CasualPlayer player;
    TourReport report;
    double msSpentOnPictures = 0;
    bool hasSeenGoal = false;
};

} // namespace Velmora::Tools
