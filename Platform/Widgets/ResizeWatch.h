#pragma once

namespace Velmora {

/// A window that is being dragged takes a new size every frame, and art cannot be rasterised that fast. Until the size
/// has come to rest, widgets stretch the pictures that they have.
class ResizeWatch {
public:
    /// Once for each frame that is painted.
    static void Observe();
    static bool IsResizing();
};

} // namespace Velmora
