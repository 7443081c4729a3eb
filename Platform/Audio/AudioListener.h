#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora {

/// Where sounds that have a place are heard from. The one enabled last counts.
class AudioListener final : public Component {
public:
    /// While paused every sound waits where it is, and one that is started waits at its beginning.
    static void SetPause(bool value);
    static bool pause();

private:
    void OnEnable() override;
};

} // namespace Velmora
