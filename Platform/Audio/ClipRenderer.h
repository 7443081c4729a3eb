#pragma once

#include <future>
#include <map>
#include <span>
#include <thread>

#include "Platform/Audio/AudioClip.h"

namespace Velmora {

/// Makes the samples of clips ahead of time, on a thread of its own, so that neither a loading screen nor a frame of
/// play has to wait for them.
class ClipRenderer {
public:
    void RenderAhead(std::span<const AudioClipPtr> clips);
    /// Hands the samples over. A clip whose turn has not come is made here and now, and waits for no other.
    StereoSamples Take(const AudioClipPtr& clip);

private:
    /// Deferred: whichever thread asks first does the work, and only once.
    using Job = std::shared_future<StereoSamples>;

    std::map<AudioClipPtr, Job> jobs;
    std::jthread worker;
};

} // namespace Velmora
