#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Code/MatchEngine/Players/PassType.h"
#include "Platform/Core/Maths.h"

#include <string_view>

namespace Velmora::MatchEngine::Players {

/// A chosen pass. The empty one, `PassTarget{}`, stands for "no pass".
struct PassTarget {
    Players::PassType PassType = Players::PassType::ShortPass;
    std::string_view OptionName; ///< Owned by the engine settings.
    Vector3 Position;            ///< Where the ball is to be played.
    PlayerBase* ActualTarget = nullptr;
    float PassPower = 0;

    bool IsValid() const { return !OptionName.empty(); }
};

} // namespace Velmora::MatchEngine::Players
