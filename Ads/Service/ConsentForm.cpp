/*
 * Answers every consent question from one stored setting. GatherConsent calls back at once if an
 * answer is stored; otherwise it keeps the callback and opens the dialog until Reply saves the
 * choice.
 */
#include "Ads/Service/ConsentForm.h"

#include "Platform/Core/Enum.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/StoredSettings.h"

namespace Velmora {

ConsentForm::Answer ConsentForm::StoredAnswer() {
    return static_cast<Answer>(StoredSettings::GetIndex(SettingKey, static_cast<int>(EnumMembers<Answer>().size())));
}

ConsentStatus ConsentForm::Status() const {
    return StoredAnswer() == Answer::None ? ConsentStatus::Required : ConsentStatus::Obtained;
}

void ConsentForm::GatherConsent(std::function<void(std::optional<std::string>)> onComplete) {
    if (Status() == ConsentStatus::Obtained)
        return onComplete({});
    onAnswered = std::move(onComplete);
    dialog->SetActive(true);
}

void ConsentForm::Reply(Answer answer) {
    if (!onAnswered)
        return;
    StoredSettings::SetInt(SettingKey, ToInt(answer));
    StoredSettings::Save();
    dialog->SetActive(false);
    // The member is emptied before the call, so a repeated click finds nothing to answer and a
    // callback may start a new round.
    std::exchange(onAnswered, {})({});
}

} // namespace Velmora
