#pragma once

#include "Platform/Animation/AnimatorGraph.h"

namespace Velmora::Content {

/// A footballer in a match. Its states are named after their parameters; layer 1 cheers or slumps from the waist up.
std::shared_ptr<const AnimatorGraph> MatchGraph();
/// A footballer who poses in the menu.
std::shared_ptr<const AnimatorGraph> MenuGraph();

/// One bone, the ball at his feet, which is nudged ahead and rolls at the float "Speed" in m/s.
std::shared_ptr<const AnimatorGraph> DribbleGraph();

/// The bones of a label: each pops up while its bool is set.
inline constexpr BoneIndex NameBone = 0;
inline constexpr BoneIndex OffsideBone = 1;
std::shared_ptr<const AnimatorGraph> LabelGraph();

} // namespace Velmora::Content
