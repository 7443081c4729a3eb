#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora {

class Canvas;

/// Works the match engine's own menus for the user: the two teams, Play, and the start of the match.
/// It goes with the menu scene.
class NoxStartMatch : public Component {
public:
    enum class STAGES { SELECT_TEAM = 1, SELECT_CONFIGS = 2, SET_FOR_MATCH = 3, DONE = 999 };

    STAGES stages = STAGES::SELECT_TEAM;
    /// Hides those menus meanwhile.
    Ref<Canvas> canvasBlack;
    /// Seconds in the current stage.
    float time = 0;

private:
    void OnFrame() override;

    void SelectTeams();
    void SelectConfigs();
    void Enter(STAGES stage);
};

} // namespace Velmora
