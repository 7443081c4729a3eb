/*
 * Runs the large scoreboard from match events. An upcoming match starts the building of two pools
 * of hidden scorer rows, a goal fills a row in the scoring side's pool, and an info board event
 * brings the filled rows out one after another. An info board event of null clears the rows and
 * hides the panel. Goals and reveals may arrive before the pools exist and then pass over them.
 */
#include "Code/UI/MatchThemes/BigScorePanel.h"

#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI::MatchThemes {

using Events::InfoboardEvent;
using Events::ScoreboardScorerMember;
using MatchEngine::Events::GoalScoredEvent;
using MatchEngine::Events::KickOffEvent;

namespace {

constexpr int KickOffMilliseconds = 3000;
constexpr int MillisecondsBetweenRows = 200;

void ShowLogo(Image& image, const TeamEntry& team) {
    image.sprite = team.TeamLogo->teamLogo;
    // Takes off any material set earlier, so that the sprite isn't drawn with it.
    image.material = nullptr;
}

/// Each reference goes to the widget at the other end, and takes its text along.
void ChangeEnds(Ref<Text>& home, Ref<Text>& away) {
    if (!home || !away)
        return;
    // Both texts are read before the swap, since afterwards each reference names the other widget.
    // If home is the left widget with "2" and away the right one with "1", home ends as the right
    // widget with "2", and later writes to home land there.
    const std::string homeText = home->text();
    const std::string awayText = away->text();
    std::swap(home, away);
    home->SetText(homeText);
    away->SetText(awayText);
}

} // namespace

// Every subscription here needs its counterpart in OnDisable, with the same event and method.
void BigScorePanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe<GoalScoredEvent>(this, &BigScorePanel::OnGoalScored);
    EventManager::Subscribe<InfoboardEvent>(this, &BigScorePanel::OnInfoBoard);
    EventManager::Subscribe<UpcomingMatchEvent>(this, &BigScorePanel::UpcomingMatch);
    EventManager::Subscribe<KickOffEvent>(this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe<GoalScoredEvent>(this, &BigScorePanel::OnGoalScored);
    EventManager::UnSubscribe<InfoboardEvent>(this, &BigScorePanel::OnInfoBoard);
    EventManager::UnSubscribe<UpcomingMatchEvent>(this, &BigScorePanel::UpcomingMatch);
    EventManager::UnSubscribe<KickOffEvent>(this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnEventCalled(const UpcomingMatchEvent* eventObject) {
    if (!eventObject)
        return;
    ScoreboardPanel::OnEventCalled(eventObject);
    ShowLogo(*homeTeamLogo, *eventObject->details.homeTeam);
    ShowLogo(*awayTeamLogo, *eventObject->details.awayTeam);
    for (ScoreboardScorerMember* row : AllRows())
        row->SetIsActive(false);
}

Task<> BigScorePanel::Initialize() {
    // The exchange lets only the first caller through, even while that one is still waiting for
    // its rows, so a repeated event doesn't build the pools twice.
    if (isInitialized || std::exchange(isInitializing, true))
        co_return;
    homeScorersPool = co_await InitScorerBoard(homeScorerHolder).For(this);
    awayScorersPool = co_await InitScorerBoard(awayScorerHolder).For(this);
    // Set only when both pools exist, because AllRows relies on it before it dereferences them.
    isInitialized = true;
}

Task<std::shared_ptr<BigScorePanel::ScorerPool>> BigScorePanel::InitScorerBoard(Ref<SceneObject> holder) {
    const auto pool = std::make_shared<ScorerPool>(scorerElementAsset, holder, false);
    for (int count = 0; count < MAX_GOAL_PER_TEAM; ++count) {
        const Ref<SceneObject> row = co_await InstantiateAsync(scorerElementAsset, holder).For(this);
        row->SetActive(false);
        pool->Add(row->Get<ScoreboardScorerMember>());
    }
    co_return pool;
}

std::vector<ScoreboardScorerMember*> BigScorePanel::AllRows() const {
    std::vector<ScoreboardScorerMember*> rows;
    if (isInitialized)
        for (const ScorerPool* pool : {homeScorersPool.get(), awayScorersPool.get()})
            rows.insert(rows.end(), pool->Members().begin(), pool->Members().end());
    return rows;
}

Task<> BigScorePanel::OnGoalScored(GoalScoredEvent goal) {
    // A Side that converts to true is the away team. A missing pool or one with no row to give
    // leaves the goal unlisted.
    const std::shared_ptr<ScorerPool>& pool = goal.Side ? awayScorersPool : homeScorersPool;
    const Ref<ScoreboardScorerMember> row = pool ? pool->Get() : nullptr;
    if (!row)
        co_return;
    co_await row->SetMember(goal.Scorer).For(row);
    row->SetMinute(goal.Minute);
    // Activated last, after the wait for the scorer: Reveal skips inactive rows and so doesn't
    // bring out a half-filled one.
    row->SetIsActive(true);
}

void BigScorePanel::OnInfoBoard(const InfoboardEvent* event) {
    if (!event) {
        Clear();
        return Disappear();
    }
    // Neither call is awaited, so the two columns fill side by side and the panel doesn't wait for
    // them.
    Reveal(homeScorersPool);
    Reveal(awayScorersPool);
    Appear();
}

// The pool is taken by value, which keeps it alive across the waits. The pause comes before each
// active row and inactive rows cost none, so three scorers come out after about 200, 400 and 600
// milliseconds.
Task<> BigScorePanel::Reveal(std::shared_ptr<ScorerPool> pool) {
    if (!pool)
        co_return;
    for (const Ref<ScoreboardScorerMember>& row : pool->Members()) {
        if (!row->IsActive())
            continue;
        co_await Wait::RealMilliseconds(MillisecondsBetweenRows, this);
        row->MarkAsActive();
    }
}

void BigScorePanel::Clear() {
    for (ScoreboardScorerMember* row : AllRows())
        row->MarkAsDeactive();
}

Task<> BigScorePanel::Kickoff(KickOffEvent) {
    Appear();
    co_await Wait::RealMilliseconds(KickOffMilliseconds, this);
    Disappear();
}

void BigScorePanel::invertSide() {
    // Here only the pictures change places, while the logo references stay with their widgets.
    std::swap(homeTeamLogo->sprite, awayTeamLogo->sprite);
    ChangeEnds(homeTeamName, awayTeamName);
    ChangeEnds(homeScoreText, awayScoreText);
    // The rows stay in their holders, so the holders go along: a scorer is always listed with his own team.
    std::swap(homeScorerHolder->Get<RectTransform>()->anchoredPosition,
              awayScorerHolder->Get<RectTransform>()->anchoredPosition);
}

std::shared_ptr<Material> BigScorePanel::GetLogo(const LogoEntry& logo) {
    return Graphics::TeamLogoMaterial::Current()->GetColoredMaterial(logo);
}

} // namespace Velmora::UI::MatchThemes
