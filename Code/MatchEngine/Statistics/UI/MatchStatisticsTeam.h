#pragma once

#include <span>

#include "Code/Database/TeamEntry.h"
#include "Code/UI/Utilities/ImageFiller.h"

namespace Velmora {
class Text;
}

namespace Velmora::MatchEngine::UI {

/// One side's header on the statistics panel.
class MatchStatisticsTeam : public Component {
public:
    Ref<Velmora::UI::Utilities::ImageFiller> overallFiller;
    Ref<Text> overallText;
    std::vector<Ref<Image>> teamLogoImages;
    std::vector<Ref<Text>> teamNameTexts;
    std::vector<Ref<Text>> scoreTexts;

    /// The header has no room for the players or the formation.
    void SetTeam(const TeamEntry& teamEntry, std::span<const std::shared_ptr<PlayerEntry>> players,
                 Formations formation, int score);
};

} // namespace Velmora::MatchEngine::UI
