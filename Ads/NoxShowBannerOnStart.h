#pragma once

#include "Platform/Core/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Shows or hides the banner at a chosen moment of its object's life.
class NoxShowBannerOnStart : public Component {
public:
    enum class SHOW_STATE { NOTHING, ON_ENABLE, ON_DISABLE, ON_START, ON_DESTROY };

    SHOW_STATE showBanner = SHOW_STATE::NOTHING;
    SHOW_STATE hideBanner = SHOW_STATE::NOTHING;

private:
    void OnEnable() override { Reach(SHOW_STATE::ON_ENABLE); }
    void OnStart() override { ReachStart(); }
    void OnDisable() override { Reach(SHOW_STATE::ON_DISABLE); }
    void OnDestroy() override { Reach(SHOW_STATE::ON_DESTROY); }

    Task<> ReachStart();
    void Reach(SHOW_STATE moment) const;
};

} // namespace Velmora
