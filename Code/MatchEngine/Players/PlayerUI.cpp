/*
 * Registers labels while they are enabled, forwards names and switches to their widgets, and turns
 * each label along the line from the camera late in the frame.
 */
#include "Code/MatchEngine/Players/PlayerUI.h"

#include "Code/Graphics/Cameras/MainCamera.h"
#include "Code/Utilities/AnimatorEnumHasher.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Widgets/WorldText.h"

namespace Velmora::MatchEngine::Players {

namespace {

std::vector<PlayerUI*> list;
// The list outlives any single label, so it is emptied on reset.
const ResetHook reset{[] { list.clear(); }};

} // namespace

std::span<PlayerUI* const> PlayerUI::Members() {
    return list;
}

void PlayerUI::SetName(std::string name) {
    nameText->SetText(std::move(name));
}

void PlayerUI::SetBool(UIAnimatorVariable prop, bool value) {
    if (animator->IsActiveAndEnabled())
        animator->SetBool(animatorVariableHashes[ToInt(prop)], value);
}

void PlayerUI::OnCreate() {
    // Each name that GetHashes returns must parse as an enum value, because the result is
    // dereferenced at once.
    for (const auto& [name, hash] : AnimatorEnumHasher::GetHashes<UIAnimatorVariable>(*animator))
        animatorVariableHashes[ToInt(*ParseEnum<UIAnimatorVariable>(name))] = hash;
}

void PlayerUI::OnEnable() {
    list.push_back(this);
}

void PlayerUI::OnDisable() {
    std::erase(list, this);
}

void PlayerUI::OnLateFrame() {
    // Looked up here rather than on creation, so a label may exist before the camera does.
    if (!mainCamera)
        mainCamera = MainCamera::Current();
    // With the world's up as its own, a look rotation never rolls.
    if (mainCamera)
        Object().SetRotation(LookRotation(Object().Position() - mainCamera->Object().Position()));
}

} // namespace Velmora::MatchEngine::Players
