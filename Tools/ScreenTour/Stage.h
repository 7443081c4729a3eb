#pragma once

#include <functional>
#include <stdexcept>

#include "Platform/Scene/Runtime.h"

namespace Velmora::Tools {

/// Something that a player could not have done or seen.
struct TourFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game from its first scene, with no window and empty settings, played a frame at a time.
class Stage {
public:
    static constexpr float FrameTime = 1.0F / 60;

    explicit Stage(std::uint64_t seed);

    void RunFrame() { runtime.RunFrame(FrameTime); }
    /// Unscaled seconds, as are all the times here.
    void RunFor(float seconds);
    /// Throws a TourFailure that names what was awaited when it has not come about in time.
    void Await(std::string_view what, const std::function<bool()>& hasCome, float seconds = 10,
               const std::function<void()>& meanwhile = {});

    Runtime runtime;
};

} // namespace Velmora::Tools
