#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Velmora {

/// Two channels of samples in -1..1, left and right in turn.
struct StereoSamples {
    int sampleRate = 0;
    std::vector<float> interleaved;
};

/// A sound. Its length is known at once; its samples are made only when a device needs them.
class AudioClip {
public:
    float length = 0; ///< Seconds.
    /// May be called on another thread, so it must touch nothing of the game.
    std::function<StereoSamples()> render;
    /// For the clicks of a screen that pauses everything else.
    bool ignoresPause = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace Velmora
