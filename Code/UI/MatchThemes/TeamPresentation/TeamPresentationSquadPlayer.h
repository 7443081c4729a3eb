#pragma once

#include "Code/Loaders/StaticPool.h"
#include "Code/UI/MatchThemes/TeamPresentation/TeamSquadMember.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora {
class Outline;
class Text;
} // namespace Velmora

namespace Velmora::UI {
class SquadPosition;
}

namespace Velmora::UI::MatchThemes::TeamPresentation {

/// One row of a squad list.
class TeamPresentationSquadPlayer : public Component, public IStaticPoolMember<TeamSquadMember> {
public:
    Ref<SquadPosition> squadPosition;
    Ref<Text> nameText;
    Ref<Text> overallText;
    /// The rating's outlines take their colour and width from the rating, as a share of 100.
    std::vector<Ref<Outline>> overallOutlines;
    Gradient overallColorGradient;
    AnimationCurve overallOutlineCurve;
    float overallOutlineSize = 0;

    bool IsActive() const override { return Object().IsActive(); }
    void MarkAsActive() override { Object().SetActive(true); }
    void MarkAsDeactive() override { Object().SetActive(false); }
    Task<> SetMember(std::shared_ptr<TeamSquadMember> member) override;
    std::shared_ptr<TeamSquadMember> Member() const override { return shown; }

private:
    void ShowOverall(int overall);

    std::shared_ptr<TeamSquadMember> shown;
};

} // namespace Velmora::UI::MatchThemes::TeamPresentation
