#pragma once

#include "Ads/Service/AdService.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Asks once whether the game may show adverts, and remembers the answer in the stored settings.
class ConsentForm : public Component, public ConsentController {
public:
    static constexpr std::string_view SettingKey = "AD_CONSENT";
    enum class Answer { None, Accepted, Declined };

    /// The dialog, inactive until it is needed.
    Ref<SceneObject> dialog;

    /// For the dialog's two buttons.
    void Reply(Answer answer);

    ConsentStatus Status() const override;
    bool IsGranted() const override { return StoredAnswer() == Answer::Accepted; }
    bool CanRequestAds() const override { return IsGranted(); }
    void GatherConsent(std::function<void(std::optional<std::string>)> onComplete) override;

private:
    static Answer StoredAnswer();

    std::function<void(std::optional<std::string>)> onAnswered;
};

} // namespace Velmora
