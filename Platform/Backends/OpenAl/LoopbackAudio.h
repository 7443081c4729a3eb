#pragma once

#include "Platform/Backends/OpenAl/OpenAlAudio.h"

namespace Velmora {

/// The real mix, written to memory in step with the frames and not played, for tests and tools.
class LoopbackAudio : public OpenAlAudio {
public:
    static constexpr int SampleRate = 44100;

    LoopbackAudio();

    void EndFrame() override;

    /// What has been mixed since the last call.
    StereoSamples TakeRecording() { return {SampleRate, std::exchange(recording, {})}; }

private:
    std::vector<float> recording;
    double framesOwed = 0;
};

} // namespace Velmora
