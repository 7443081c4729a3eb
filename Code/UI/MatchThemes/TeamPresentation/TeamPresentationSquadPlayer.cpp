/*
 * Fills one pooled row of a squad list from the member it is given: name, position and overall
 * rating, with the rating's outlines styled to match.
 */
#include "Code/UI/MatchThemes/TeamPresentation/TeamPresentationSquadPlayer.h"

#include "Code/Data/PositionRules.h"
#include "Code/UI/Utilities/SquadPosition.h"

namespace Velmora::UI::MatchThemes::TeamPresentation {

Task<> TeamPresentationSquadPlayer::SetMember(std::shared_ptr<TeamSquadMember> member) {
    shown = std::move(member);
    // A null member is stored but leaves the row's old texts in place.
    if (!shown)
        co_return;
    ShowOverall(shown->player->Overall());
    nameText->SetText(shown->player->Name);
    squadPosition->SetPosition(PositionRules::GetBasePosition(shown->position));
}

void TeamPresentationSquadPlayer::ShowOverall(int overall) {
    overallText->SetText(std::to_string(overall));

    // An overall of 80 samples both curve and gradient at 0.8.
    const float share = static_cast<float>(overall) / 100;
    const float width = overallOutlineCurve.Evaluate(share) * overallOutlineSize;
    for (const Ref<Outline>& outline : overallOutlines) {
        outline->effectColor = overallColorGradient.Evaluate(share);
        outline->effectDistance = {width, -width};
    }
}

} // namespace Velmora::UI::MatchThemes::TeamPresentation
