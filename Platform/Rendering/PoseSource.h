#pragma once

#include <span>

#include "Platform/Core/Maths.h"

namespace Velmora {

/// Whatever poses a skinned mesh. It is asked only when the mesh is about to be drawn.
class PoseSource {
public:
    /// For each bone, the matrix that takes a vertex of the mesh as modelled to its posed place in the renderer's
    /// own space.
    virtual std::span<const Matrix4> SkinMatrices() = 0;

protected:
    ~PoseSource() = default;
};

} // namespace Velmora
