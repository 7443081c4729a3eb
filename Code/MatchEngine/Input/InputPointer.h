#pragma once

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora::MatchEngine::Input {

/// The arrow that marks the user's player. It shows only in frames in which it is placed, so it does not hang in the
/// air while the teams walk off.
class InputPointer final : public Component {
public:
    static constexpr std::string_view ResourcePath = "UI/InputPointer";

    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    /// Anchored at the bottom left of the canvas, with its tip at its pivot, pointing along +x.
    Ref<SceneObject> inputPointerFollower;

    void Place(Vector2 screenPoint, Quaternion rotation) {
        inputPointerFollower->SetLocalPosition(Vector3(screenPoint / canvas->ScaleFactor(), 0));
        inputPointerFollower->SetLocalRotation(rotation);
        group->alpha = 1;
    }

private:
    void OnFrame() override { group->alpha = 0; }
};

} // namespace Velmora::MatchEngine::Input
