/*
 * Declares the block of widgets that SetTeam fills for one team; UpcomingMatchPanel holds two,
 * home and away.
 */
#pragma once

#include "Code/UI/MatchThemes/TeamPresentation/TeamSquadPresentation.h"

namespace Velmora {
class Image;
}

namespace Velmora::UI::KitRenderer {
class KitSolver;
}

namespace Velmora::UI::Utilities {
class ImageFiller;
}

namespace Velmora::UI::MatchThemes {

/// One team's block of the pre-match panel.
class TeamVisual : public Component {
public:
    Ref<KitRenderer::KitSolver> KitSolver;
    Ref<Image> logoImage;
    Ref<Text> nameText;
    Ref<Utilities::ImageFiller> overallFiller;
    Ref<Text> overallText;
    Ref<TeamPresentation::TeamSquadPresentation> squadPresentation;

    // By-value arguments stay alive while the coroutine waits. Formation and players are used as
    // passed, not read from the team.
    Task<> SetTeam(std::shared_ptr<TeamEntry> team, Formations formation,
                   std::vector<std::shared_ptr<PlayerEntry>> players);
};

} // namespace Velmora::UI::MatchThemes
