/*
 * Fills and shows one scorer row. SetMember must come before SetMinute, which reads the name from
 * the stored scorer. Showing or hiding the row leaves its isActive flag alone.
 */
#include "Code/UI/Events/ScoreboardScorerMember.h"

#include "Code/UI/Utilities/InteractiveUIElement.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::UI::Events {

void ScoreboardScorerMember::MarkAsActive() {
    TargetElement->Appear();
}

void ScoreboardScorerMember::MarkAsDeactive() {
    TargetElement->Disappear();
}

Task<> ScoreboardScorerMember::SetMember(std::shared_ptr<PlayerEntry> member) {
    scorer = std::move(member);
    // Nothing is awaited; this only makes the function a coroutine, as the Task return type needs.
    co_return;
}

void ScoreboardScorerMember::SetMinute(int minute) {
    minuteText->SetText(fmt::format("{}'", minute));
    scorerNameText->SetText(scorer->Name);
}

} // namespace Velmora::UI::Events
