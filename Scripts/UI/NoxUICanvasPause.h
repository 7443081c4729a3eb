#pragma once

#include "Scripts/Nox_STATICS.h"
#include "Scripts/UI/NoxUIMainCanvas.h"

namespace Velmora {

/// Stops the clock and the sound until it is resumed.
class NoxUICanvasPause : public NoxUIMainCanvas {
public:
    float gameDefaultSpeed = Nox_STATICS::MatchTimeScale;

    /// Puts the screen up, unless one is up already or the match is still loading.
    static void Open();
    void ResumeMatch();

    void CustomUpdate() override {}
    void CustomResume() override { ResumeMatch(); }

private:
    void OnStart() override;
};

} // namespace Velmora
