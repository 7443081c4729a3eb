/*
 * Turns a weight into bone scales through a curve, and repeats that on request from the frame
 * callback.
 */
#include "Code/MatchEngine/Players/PlayerController/PlayerWeight.h"

#include <utility>

#include "Platform/Core/Log.h"

namespace Velmora::MatchEngine::Players::PlayerController {

void PlayerWeight::BoneWeight::SetWeight(Animator& animator, float weight) const {
    // Starts from the default scale, so repeated calls do not add up: 1 + 1 * 0.5 * 0.2 gives 1.1.
    animator.SetBoneScale(bone, defaultScale + scaleAxisByWeight * scaleMod * weight);
}

void PlayerWeight::SetWeight(float weight) {
    const float effect = weightEffectCurve.Evaluate(weight) * weightEffect;
    target = weight;
    Log::Info("{}", effect);
    for (const BoneWeight& boneWeight : boneWeights)
        boneWeight.SetWeight(*animator, effect);
}

void PlayerWeight::OnFrame() {
    if (std::exchange(updateIt, false))
        SetWeight(target);
}

} // namespace Velmora::MatchEngine::Players::PlayerController
