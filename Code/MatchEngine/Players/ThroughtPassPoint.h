#pragma once

#include "Code/MatchEngine/Players/PassType.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Maths.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace Velmora::MatchEngine {

struct ThroughtPassOption;

/// Where one pass option would put the ball for one receiver. The name and the pass types are the option's own.
struct ThroughtPassPoint {
    ThroughtPassPoint() = default;
    /// `position` is the receiver's, `lead` how far he runs ahead of it, `goal` the goal under attack.
    ThroughtPassPoint(const ThroughtPassOption& option, Vector3 position, Vector3 lead, Vector3 goal);

    bool Allows(Players::PassType type) const { return std::ranges::find(PassTypes, type) != PassTypes.end(); }

    Vector3 Position;
    int Priority = 0;
    bool EnableUserInput = false;
    bool OnlyWhenRunningForward = false;
    bool DisableCrossing = false;
    std::string_view OptionName;
    Color DebugColor;
    std::span<const Players::PassType> PassTypes;
};

} // namespace Velmora::MatchEngine
