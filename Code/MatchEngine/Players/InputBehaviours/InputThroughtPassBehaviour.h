/*
 * Makes the user's shared pass behaviour look for points that allow a pass of type ThroughtPass.
 */
#pragma once

#include "Code/MatchEngine/Players/InputBehaviours/AbstractInputPassBehaviour.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

class InputThroughtPassBehaviour final : public AbstractInputPassBehaviour {
    PassType passType() const override { return PassType::ThroughtPass; }
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
