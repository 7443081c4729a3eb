#pragma once

#include <memory>

#include "Code/Loaders/StaticPool.h"
#include "Code/UI/Events/ScoreboardScorerMember.h"
#include "Code/UI/Panels/ScoreboardPanel.h"

namespace Velmora {
class Image;
class Material;
} // namespace Velmora

namespace Velmora::UI::MatchThemes {

/// The scoreboard with crests and scorers, shown at each kick-off, after goals and at full time.
class BigScorePanel : public ScoreboardPanel {
public:
    /// Further goals count, but are not listed.
    static constexpr int MAX_GOAL_PER_TEAM = 50;

    Ref<SceneObject> homeScorerHolder;
    Ref<SceneObject> awayScorerHolder;
    TemplateReference scorerElementAsset;
    Ref<Image> homeTeamLogo;
    Ref<Image> awayTeamLogo;

    /// Moves each team to the other end of the board, as the teams change ends.
    void invertSide();
    /// Makes the scorer rows, once.
    Task<> Initialize();
    static std::shared_ptr<Material> GetLogo(const LogoEntry& logo);

private:
    using ScorerPool = StaticPool<Events::ScoreboardScorerMember, PlayerEntry>;

    void OnEnable() override;
    void OnDisable() override;
    void OnEventCalled(const UpcomingMatchEvent* eventObject) override;

    void UpcomingMatch(const UpcomingMatchEvent*) { Initialize(); }
    Task<> OnGoalScored(MatchEngine::Events::GoalScoredEvent goal);
    void OnInfoBoard(const Events::InfoboardEvent* event);
    Task<> Kickoff(MatchEngine::Events::KickOffEvent);

    Task<std::shared_ptr<ScorerPool>> InitScorerBoard(Ref<SceneObject> holder);
    Task<> Reveal(std::shared_ptr<ScorerPool> pool);
    void Clear();
    std::vector<Events::ScoreboardScorerMember*> AllRows() const;

    bool isInitialized = false;
    bool isInitializing = false;
    std::shared_ptr<ScorerPool> homeScorersPool;
    std::shared_ptr<ScorerPool> awayScorersPool;
};

} // namespace Velmora::UI::MatchThemes
