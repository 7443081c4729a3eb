#pragma once

#include <vector>

#include "Platform/Core/Maths.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Marks the areas in which a tackle is never called a foul: the game has no penalty kick.
class NoxPenaltyAvoider : public Component {
public:
    /// In world space.
    std::vector<Bounds> lstAvoiders;

    bool canMakeFault(Vector3 position) const {
        return std::ranges::none_of(lstAvoiders, [position](const Bounds& area) { return area.Contains(position); });
    }
};

} // namespace Velmora
