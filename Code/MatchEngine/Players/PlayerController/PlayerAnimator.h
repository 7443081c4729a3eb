#pragma once

#include "Code/MatchEngine/Players/PlayerController/PlayerAnimatorVariable.h"
#include "Code/MatchEngine/Utilities/PlayerBallPoint.h"
#include "Platform/Scene/Component.h"

#include <array>
#include <memory>
#include <span>
#include <string>

namespace Velmora {
class Animator;
class Material;
enum class HumanBone;
} // namespace Velmora

namespace Velmora::MatchEngine::Graphics {
class HeadLook;
class IKController;
} // namespace Velmora::MatchEngine::Graphics

namespace Velmora::MatchEngine::Players::PlayerController {

class PlayerGraphic;

/// Stands between the code and the animator of a footballer's model, and picks the animation for each kick. While the
/// model is inactive the setters do nothing and the getters answer 0 or false.
class PlayerAnimator : public Component {
public:
    using Variable = PlayerAnimatorVariable;

    /// The least that the MoveSpeed parameter is ever set to.
    static constexpr float IDLE_MOVE_SPEED = 0.5F;

    void SetFloat(Variable variable, float value);
    float GetFloat(Variable variable) const;
    void SetBool(Variable variable, bool value);
    bool GetBool(Variable variable) const;
    void SetTrigger(Variable variable);
    void SetLayerWeight(int layer, float weight);
    void SetLook(float deltaTime, Vector3 worldPosition, float weight);

    /// Whether the base layer plays one of the named states, or is on its way into one.
    bool IsCurrentClipBlocker(std::span<const std::string> names) const;
    /// Fires the animation that suits the request and the ball's height, and gives its right-footed name in `result`.
    /// False, with nothing fired, while a clip forbids kicks.
    bool PlayBallHitAnimation(Vector3 targetVelocity, Variable defaultAnim, Variable& result, float ballHoldTime,
                              bool disableVolley);
    /// The right- or left-footed twin of a ball-hit animation for a kick in that direction.
    Variable FootedAnim(Variable defaultAnim, Vector3 targetVelocity) const;

    // Set by the model's builder. The animator and the looks are found on the same object.
    Ref<Graphics::IKController> gkIkController;
    Ref<Graphics::HeadLook> headLook;  ///< Optional.
    Ref<Animator> ballDribbleAnimator; ///< Rolls the ball at his feet; optional.
    Ref<PlayerBallPoint> ballPoint;
    float footShadowForwardOffset = 0.2F;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void PlaceFootShadow(SceneObject& shadow, Material& material, HumanBone foot) const;

    bool IsActive() const { return Object().IsActiveInHierarchy(); }
    int Hash(Variable variable) const { return animatorVariableHashes[ToInt(variable)]; }

    Ref<Animator> animator;
    Ref<PlayerGraphic> playerGraphic;
    std::array<int, ToInt(Variable::ParameterCount)> animatorVariableHashes{};
    // All four are empty on a ground without foot shadows.
    Ref<SceneObject> footLShadow;
    Ref<SceneObject> footRShadow;
    std::shared_ptr<Material> footLMaterial;
    std::shared_ptr<Material> footRMaterial;
};

} // namespace Velmora::MatchEngine::Players::PlayerController

namespace Velmora::MatchEngine {
using Players::PlayerController::PlayerAnimator;
}
