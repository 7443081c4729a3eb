#pragma once

#include "Code/Database/MatchCreateRequest.h"
#include "Platform/Scene/Component.h"

namespace Velmora {
class Text;
}

namespace Velmora::UI {
class Selector;
}

namespace Velmora::UI::Panels {

/// The choices for the next match. Each is stored as soon as it changes, and outlives the panel.
class MatchSettingsPanel : public Component {
public:
    static constexpr std::string_view SETTING_AILEVEL = "SETTING_AILEVEL";
    static constexpr std::string_view SETTING_DAYTIME = "SETTING_DAYTIME";
    static constexpr std::string_view SETTING_SIDE = "SETTING_SIDE";

    Ref<Text> dayTimeText;
    Ref<Text> sideText;
    Ref<Text> difficultyText;
    Ref<Selector> dayTimeSelector;
    Ref<Selector> sideSelector;
    Ref<Selector> aiLevelSelector;

    // Each is the first of its kind until a panel has been created.
    static DayTimes DAYTIMES();
    static AILevel AILEVEL();
    static MatchCreateRequest::UserTeam SIDE();

private:
    /// Ends by switching its object off, until the menu opens the settings.
    void OnCreate() override;
};

} // namespace Velmora::UI::Panels
