#pragma once

#include "Platform/Rendering/BatchList.h"
#include "Platform/Rendering/View.h"
#include "Platform/Scene/Runtime.h"

namespace Velmora {

/// Draws the frame: every enabled camera, then the overlay. A run with no window installs none.
class RenderDevice : public System {
public:
    void Draw() final;
    /// Draws one camera's picture into its target.
    void Render(const Camera& camera);

    /// Draws the frame as it stands and reads it back.
    Bitmap Capture();
    /// Waits until all that was asked for has been drawn.
    virtual void Finish() = 0;

protected:
    virtual void BeginScreen() = 0;
    virtual void DrawView(const Camera& camera, const View& view) = 0;
    /// Puts the cameras' picture on the screen, with the overlay on top.
    virtual void EndScreen(const BatchList& overlay) = 0;
    virtual void Present() = 0;
    virtual Bitmap ReadScreen() = 0;

private:
    void DrawFrame();

    std::vector<const Camera*> cameras;
    View view;
    BatchList overlay;
};

} // namespace Velmora
