#pragma once

#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora::MatchEngine::Players::PlayerController {

/// Thickens or thins a body's bones to suit the player's build.
class PlayerWeight : public Component {
public:
    struct BoneWeight {
        HumanBone bone{};
        Vector3 defaultScale{1};
        Vector3 scaleAxisByWeight;
        float scaleMod = 1;

        void SetWeight(Animator& animator, float weight) const;
    };

    void SetWeight(float weight);

    Ref<Animator> animator;
    AnimationCurve weightEffectCurve;
    float weightEffect = 1;
    std::vector<BoneWeight> boneWeights;
    bool updateIt = false; ///< Set it to apply the last value again.
    float target = 0;      ///< The last value given.

private:
    void OnFrame() override;
};

} // namespace Velmora::MatchEngine::Players::PlayerController
