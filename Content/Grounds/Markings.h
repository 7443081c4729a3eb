#pragma once

#include "Platform/Rendering/MeshBuilder.h"

namespace Velmora::Content {

/// The white lines of the pitch, for the "Paint" shader.
void ModelMarkings(MeshBuilder& mesh);

/// A painted line between two points on the ground, for the same shader.
void AddPaintedLine(MeshBuilder& mesh, Vector3 from, Vector3 to);

} // namespace Velmora::Content
