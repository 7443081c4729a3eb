#pragma once

namespace Velmora::Content {

enum class Venue { TrainingGround, Arena, Bowl };

/// All that is seen of a stadium scene, under a root of its own: pitch, goals, stands and crowd, the lights with their
/// time of day, and the renderers of shadows and dirt marks.
void AddGround(Venue venue);

} // namespace Velmora::Content
