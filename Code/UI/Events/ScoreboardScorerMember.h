#pragma once

#include "Code/Database/PlayerEntry.h"
#include "Code/Loaders/StaticPool.h"

namespace Velmora {
class Text;
}

namespace Velmora::UI {
class InteractiveUIElement;
}

namespace Velmora::UI::Events {

/// One goal on the big scoreboard.
class ScoreboardScorerMember : public Component, public IStaticPoolMember<PlayerEntry> {
public:
    Ref<InteractiveUIElement> TargetElement;
    Ref<Text> scorerNameText;
    Ref<Text> minuteText;

    /// Whether it holds a goal of this match, shown or not.
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    void MarkAsActive() override;
    void MarkAsDeactive() override;
    Task<> SetMember(std::shared_ptr<PlayerEntry> member) override;
    std::shared_ptr<PlayerEntry> Member() const override { return scorer; }
    void SetMinute(int minute);

private:
    bool isActive = false;
    std::shared_ptr<PlayerEntry> scorer;
};

} // namespace Velmora::UI::Events
