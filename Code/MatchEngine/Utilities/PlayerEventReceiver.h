#pragma once

#include "Code/MatchEngine/Players/PlayerController/IPlayerController.h"
#include "Platform/Scene/Component.h"

namespace Velmora::MatchEngine::Utilities {

/// Sits beside a footballer's animator and hands the kick frames of its clips to the body above it.
class PlayerEventReceiver : public Component {
public:
    void BallHitEvent();

protected:
    void OnStart() override;

private:
    Ref<IPlayerController> parentPlayer;
};

} // namespace Velmora::MatchEngine::Utilities
