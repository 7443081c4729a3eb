#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora {
class NoxMatchManager;
class Text;
} // namespace Velmora

namespace Velmora::Input {

/// Shows the touch controls while the user has a side, and labels the buttons for attack or defence.
class InputMobile : public Component {
public:
    static constexpr std::string_view MATCH_ENGINE_ACTION_MAP = "MatchEngine";

    Ref<SceneObject> canvas;
    Ref<SceneObject> cancelButton;
    Ref<Text> textLongPass_SlideTackle;
    Ref<Text> textThroughPass_StandTackle;
    Ref<Text> textShoot;
    Ref<Text> textShortPass_Jockey;
    Ref<Text> textPlayerSwitch;

    /// Has the controls made, once, when the first scene of the game proper is loaded.
    static void Load();

private:
    static void OnSceneLoaded(const std::string& scene);

    void OnFrame() override;
    void Relabel(bool hasTheBall) const;

    /// The possession that the labels show: 1 with the ball, 0 without, -1 before the first.
    int verification = -1;
    Ref<NoxMatchManager> matchManager;
};

} // namespace Velmora::Input

namespace Velmora {
using Input::InputMobile;
} // namespace Velmora
