/*
 * Gives each clip one deferred future, shared between the map and the worker's queue, so rendering
 * ahead and Take never do the work twice.
 */
#include "Platform/Audio/ClipRenderer.h"

namespace Velmora {

void ClipRenderer::RenderAhead(std::span<const AudioClipPtr> clips) {
    std::vector<Job> queue;
    for (const AudioClipPtr& clip : clips)
        queue.push_back(jobs.try_emplace(clip, std::async(std::launch::deferred, clip->render)).first->second);

    // Assigning over a running jthread asks it to stop and joins it, so a clip it is rendering is
    // finished first.
    worker = std::jthread([queue = std::move(queue)](const std::stop_token& stop) {
        for (const Job& job : queue)
            if (!stop.stop_requested())
                job.wait();
    });
}

StereoSamples ClipRenderer::Take(const AudioClipPtr& clip) {
    const auto job = jobs.extract(clip);
    return job ? job.mapped().get() : clip->render();
}

} // namespace Velmora
