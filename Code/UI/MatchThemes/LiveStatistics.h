#pragma once

#include <array>
#include <optional>

#include "Code/Data/Dropper.h"
#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/MatchEngine/Forward.h"
#include "Code/MatchEngine/Utilities/LimitedCollection.h"
#include "Code/UI/MatchThemes/StatisticReading.h"
#include "Code/UI/Panels/Panel.h"

namespace Velmora {
class Image;
class Text;
} // namespace Velmora

namespace Velmora::UI {
class SquadPosition;
}

namespace Velmora::UI::MatchThemes {

/// Now and then pops up one statistic of both sides, picked at random.
class LiveStatistics : public Panel {
public:
    using StatisticsType = MatchThemes::StatisticsType;

    static constexpr float timeOffsetBetweenStatisticsAsSeconds = 12;
    /// Real seconds.
    static constexpr float statisticsLifeTime = 5.5F;
    /// A roll of 0..99 up to this number passes; there is one a frame.
    static constexpr int rollChancePercentage = 20;

    struct StatisticsOption : IDroppable {
        StatisticsOption(StatisticsType type, int pickRate) : SType(type), PickRate(pickRate) {}
        int Rate() const override { return PickRate; }

        StatisticsType SType;
        int PickRate;
    };

    struct PlayerFace {
        void Show(const MatchEngine::MatchPlayer& player) const;

        std::vector<Ref<SceneObject>> playerHolders;
        Ref<Text> playerName;
        Ref<Text> overallText;
        Ref<SquadPosition> squadPosition;
    };

    struct Team {
        void Show(const std::string& figure, int playerId) const;

        /// On for the statistics that are about one player.
        Ref<SceneObject> faceHolder;
        PlayerFace generalFace;
        Ref<Text> stats;
    };

    /// Home, then away.
    std::array<Team, 2> sides;
    std::vector<StatisticsOption> options;
    Ref<Image> teamLogoImage;
    std::vector<Ref<SceneObject>> regularStatistics;
    Ref<Text> infoText;

    /// Rolls for a pop-up; true when it has been filled and should appear.
    bool CheckStatistics();
    /// False, with the pop-up as it was, when the statistic has nothing to tell yet.
    bool OpenStatistics(StatisticsType type);

private:
    static constexpr int RememberedTypes = 5;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappeared() override;

    void FirstWhistle(const MatchEngine::Events::FirstWhistleEvent&);
    void FinalWhistle(const MatchEngine::Events::FinalWhistleEvent&) { Disappear(); }
    Task<> CloseInTime();
    std::optional<StatisticsType> PickType() const;
    void EnableStatistics(std::string_view infoLocale, const std::string& homeStats, const std::string& awayStats,
                          int homePlayerId, int awayPlayerId);

    LimitedCollection<StatisticsType> showedStatistics{RememberedTypes};
    float nextCheck = 0;
    /// Nothing is rolled for until the first whistle's pop-up has come and gone.
    bool isBusy = true;
};

} // namespace Velmora::UI::MatchThemes
