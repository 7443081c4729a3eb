#pragma once

#include "Content/Footballer/Motion/Posture.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/DataNode.h"

namespace Velmora::Content {

/// A clip as its data file gives it: keys, each with a time ("at") and any of a Posture's fields as a list of numbers.
/// A field that has no key at the start begins in the easy stance; one that has none at the end returns to how it
/// began.
class KeyedMotion {
public:
    void Read(const DataNode& data);

    /// The files are right-footed, and dive to the right; the left side gets their mirror image.
    AnimationClip Bake(BodySide side) const;

private:
    Posture At(float time) const;

    float length = 0;
    bool loops = false;
    std::optional<float> kickFrame;
    std::vector<AnimationCurve> curves; ///< One for each number of a Posture.
};

} // namespace Velmora::Content
