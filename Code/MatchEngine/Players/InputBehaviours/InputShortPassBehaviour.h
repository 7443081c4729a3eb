/*
 * Makes the user's shared pass behaviour look for points that allow a short pass along the ground
 * or otherwise.
 */
#pragma once

#include "Code/MatchEngine/Players/InputBehaviours/AbstractInputPassBehaviour.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

class InputShortPassBehaviour final : public AbstractInputPassBehaviour {
    PassType passType() const override { return PassType::ShortPass; }
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
