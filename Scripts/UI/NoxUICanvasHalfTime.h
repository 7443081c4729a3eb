#pragma once

#include "Scripts/UI/NoxUIMainCanvas.h"

namespace Velmora {

/// Shows the first half's figures; leaving it starts the second half.
class NoxUICanvasHalfTime : public NoxUIMainCanvas {
public:
    void ResumeMatch();

    void CustomUpdate() override {}
    void CustomResume() override { ResumeMatch(); }

private:
    void OnStart() override;
};

} // namespace Velmora
