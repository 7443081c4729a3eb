/*
 * Makes the user's shared pass behaviour look for points that allow a long pass.
 */
#pragma once

#include "Code/MatchEngine/Players/InputBehaviours/AbstractInputPassBehaviour.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

class InputCrossBehaviour final : public AbstractInputPassBehaviour {
    PassType passType() const override { return PassType::LongPass; }
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
