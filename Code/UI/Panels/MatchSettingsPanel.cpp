/*
 * Ties three selectors to the choices for the next match, to their texts and to StoredSettings.
 * OnCreate passes each selector to Offer, whose listener updates all three places on a change, and
 * the static getters read the shared choices.
 */
#include "Code/UI/Panels/MatchSettingsPanel.h"

#include "Code/UI/Utilities/Selector.h"
#include "Platform/Core/Enum.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI::Panels {

namespace {

using UserTeam = MatchCreateRequest::UserTeam;

// Kept outside the panel, so that the static getters need no instance.
struct Choices {
    DayTimes dayTime{};
    AILevel aiLevel{};
    UserTeam side{};
} choices;

const ResetHook reset{[] { choices = {}; }};

/// Makes a selector go round an enumeration up to its last member, starting from the stored value.
template <class Choice>
void Offer(Selector& selector, Ref<Text> text, Choice& choice, Choice last, std::string_view key, Choice byDefault) {
    // One past the last value: a last member of 2 gives a Max of 3.
    selector.Max = ToInt(last) + 1;
    // The listener keeps a reference to choice, which must therefore outlive the selector, as the
    // members of choices do.
    selector.OnSelectionUpdate.Add(text, [text, &choice, key](int value) {
        choice = static_cast<Choice>(value);
        text->SetText(ToString(choice));
        StoredSettings::SetInt(key, value);
    });
    // Comes after the listener is added, since only the listener writes choice and text.
    selector.SetSelected(StoredSettings::GetInt(key, ToInt(byDefault)));
}

} // namespace

DayTimes MatchSettingsPanel::DAYTIMES() {
    return choices.dayTime;
}

AILevel MatchSettingsPanel::AILEVEL() {
    return choices.aiLevel;
}

UserTeam MatchSettingsPanel::SIDE() {
    return choices.side;
}

void MatchSettingsPanel::OnCreate() {
    Offer(*sideSelector, sideText, choices.side, UserTeam::Away, SETTING_SIDE, UserTeam::None);
    Offer(*aiLevelSelector, difficultyText, choices.aiLevel, AILevel::Legendary, SETTING_AILEVEL, AILevel::Legendary);
    Offer(*dayTimeSelector, dayTimeText, choices.dayTime, DayTimes::Night, SETTING_DAYTIME, DayTimes::Night);
    Object().SetActive(false);
}

} // namespace Velmora::UI::Panels
