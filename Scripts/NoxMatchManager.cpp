/*
 * Follows the match engine by polling it and steps through the match's phases, making a screen at
 * most changes of phase. On start it loads the two stored teams and hands itself to the crowd;
 * frames then serve the minimap and the keys, and late frames advance the phase before refreshing
 * excitement and possession. The phase and the restart of play are separate: SECOND_HALF is set as
 * the half-time screen goes up, while backFromHalfTime is what advances the engine's half.
 */
#include "Scripts/NoxMatchManager.h"

#include "Code/Database/DatabaseService.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/UI/MatchThemes/BigScorePanel.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/FocusScope.h"
#include "Scripts/NoxTorcidaMaterial.h"
#include "Scripts/UI/NoxUICanvasPause.h"

namespace Velmora {
namespace {

using MatchEngine::MatchManager;

constexpr float HalfTimeMinute = 45;
/// Game seconds from a whistle to the screen that follows it.
constexpr float WalkOffTime = 6;

} // namespace

void NoxMatchManager::doGoal() {
    Instantiate("Canvas_GOAL");
}

void NoxMatchManager::backFromHalfTime() {
    if (auto* scoreboard = Scenes::Find<UI::MatchThemes::BigScorePanel>())
        scoreboard->invertSide();
    MatchManager::Current()->advanceHalfIndex();
}

void NoxMatchManager::OnStart() {
    playerTeamEntry = DatabaseService::LoadTeam(Nox_STATICS::StoredPlayerTeam());
    opponentTeamEntry = DatabaseService::LoadTeam(Nox_STATICS::StoredOpponentTeam());
    // Without a loaded team there is no kit colour to match, so the crowd is then left as it is.
    if (auto* crowd = Scenes::Find<NoxTorcidaMaterial>(); crowd && playerTeamEntry)
        crowd->updateStadium(*this, *playerTeamEntry);
}

void NoxMatchManager::OnFrame() {
    // The countdown is not rewound, so once it has run out an empty reference is filled again
    // without a new wait.
    if (!minimapCanvas) {
        timeToStartMinimap -= Time::Delta();
        if (timeToStartMinimap <= 0)
            minimapCanvas = Instantiate("Canvas_MINIMAP");
    }
    ReadKeys();
}

void NoxMatchManager::ReadKeys() {
    // While a screen is up, the keys are its own.
    if (Devices::EventsThisFrame().empty() || FocusScope::Foremost())
        return;
    if (Devices::TakePress(Control::Escape))
        NoxUICanvasPause::Open();
    // Any scale above zero counts as running, so a resume goes to MatchTimeScale and not to the
    // scale before the stop.
    if (Devices::WasPressedThisFrame(Control::Digit1))
        Time::SetScale(Time::Scale() > 0 ? 0 : Nox_STATICS::MatchTimeScale);
}

void NoxMatchManager::OnLateFrame() {
    AdvanceMoment();
    MeasureExcitement();
    TrackPossession();
}

void NoxMatchManager::AdvanceMoment() {
    using enum GAME_MOMENT;
    MatchManager* match = MatchManager::Current();
    if (!match)
        return;
    // The phase changes together with the making of the screen; otherwise the same case would
    // match again and add another copy on every late frame.
    const auto show = [this](std::string_view screen, GAME_MOMENT next) {
        Instantiate(screen);
        gameMoment = next;
    };

    switch (gameMoment) {
    case GAME_START: gameMoment = FIRST_HALF; break;
    case FIRST_HALF:
        if (match->minutes() > HalfTimeMinute) {
            match->finishFirstTime();
            show("Canvas_HALF_TIME_WHISHLE", HALF_TIME);
        }
        break;
    case HALF_TIME:
        timerHalfTime += Time::Delta();
        if (timerHalfTime > WalkOffTime)
            show("Canvas_HALF_TIME", SECOND_HALF);
        break;
    case SECOND_HALF:
        if (match->gameFinalized)
            show("Canvas_GAME_FINISHED_WHISHLE", END_GAME);
        break;
    case END_GAME:
        timerEndGame += Time::Delta();
        if (timerEndGame > WalkOffTime)
            show("Canvas_GAME_FINISHED", WAITING_REMATCH);
        break;
    case WAITING_REMATCH: break;
    }
}

void NoxMatchManager::MeasureExcitement() {
    if (ball) {
        // Projects the ball onto the line between the limits, so its sideways offset does not
        // count. With limits at 0 and 100 and the ball at 75, progress is 0.75 and the curve is
        // asked for 0.5. The limits must lie apart, or the division is by zero.
        const Vector3 line = limit1->Position() - limit0->Position();
        const float progress = Dot(ball->Position() - limit0->Position(), line) / SquaredLength(line);
        excitement = closingCurve.Evaluate(std::abs(Clamp01(progress) - 0.5F) * 2);
    } else if (const MatchManager* match = MatchManager::Current(); match && match->ball) {
        ball = match->ball->Object();
    }
}

void NoxMatchManager::TrackPossession() {
    const MatchManager* match = MatchManager::Current();
    // By side and not by nation, for one nation may play on both.
    if (!match || !match->ball)
        playerHasTheBall = false;
    else if (match->ball->HolderPlayer())
        playerHasTheBall = match->ball->HolderTeam() == match->UserTeam();
}

} // namespace Velmora
