#pragma once

#include <array>

#include "Code/UI/MatchThemes/MatchEvents/UpcomingMatchEvent.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::Content {

/// Puts the announced teams' flags, crests and names on panels whose own code does not know the teams.
class TeamBadges : public Component {
public:
    /// Any of them may be left empty.
    struct Badge {
        Ref<Image> flag;
        Ref<Image> crest;
        Ref<Text> name;
    };

    /// Home, then away.
    std::array<Badge, 2> sides;

private:
    void OnEnable() override { EventManager::Subscribe<UpcomingMatchEvent>(this, &TeamBadges::OnUpcomingMatch); }
    void OnDisable() override { EventManager::UnSubscribe<UpcomingMatchEvent>(this, &TeamBadges::OnUpcomingMatch); }

    void OnUpcomingMatch(const UpcomingMatchEvent& event);
};

} // namespace Velmora::Content
