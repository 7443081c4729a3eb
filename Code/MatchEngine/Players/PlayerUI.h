#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"

namespace Velmora {
class Animator;
class WorldText;
} // namespace Velmora

namespace Velmora::MatchEngine::Players {

/// The label over a footballer's head: his name and the offside marker.
class PlayerUI : public Component {
public:
    enum class UIAnimatorVariable { ShowName, ShowOffside, ParameterCount };

    /// The enabled labels.
    static std::span<PlayerUI* const> Members();

    void SetName(std::string name);
    void ShowName(bool value) { SetBool(UIAnimatorVariable::ShowName, value); }
    void ShowOffside(bool value) { SetBool(UIAnimatorVariable::ShowOffside, value); }
    /// Lost, not queued, while the animator is switched off.
    void SetBool(UIAnimatorVariable prop, bool value);

    Ref<Animator> animator;
    Ref<WorldText> nameText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::array<int, static_cast<int>(UIAnimatorVariable::ParameterCount)> animatorVariableHashes{};
    Ref<Component> mainCamera;
};

} // namespace Velmora::MatchEngine::Players

namespace Velmora::MatchEngine {
using Players::PlayerUI;
}
