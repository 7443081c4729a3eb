#pragma once

#include "Scripts/UI/NoxUIMainCanvas.h"

namespace Velmora {

/// Shows the result, and leads back to the menu.
class NoxUICanvasGameFinished : public NoxUIMainCanvas {
public:
    void CustomUpdate() override {}
    void CustomResume() override;

private:
    void OnStart() override;
};

} // namespace Velmora
