/*
 * Mixes sound through an OpenAL loopback device, which renders only when asked, and appends to the
 * recording as much as each frame lasted.
 */
#include "Platform/Backends/OpenAl/LoopbackAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "Platform/Core/Time.h"

namespace Velmora {

namespace {

// clang-format off
constexpr int Format[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
    ALC_FREQUENCY,            LoopbackAudio::SampleRate,
};
// clang-format on

} // namespace

LoopbackAudio::LoopbackAudio() : OpenAlAudio(alcLoopbackOpenDeviceSOFT(nullptr), Format) {}

void LoopbackAudio::EndFrame() {
    OpenAlAudio::EndFrame();

    // The fraction is carried over so that rounding never adds up: 1/64 s owes 689.0625 sample
    // frames, of which 689 are rendered now.
    framesOwed += static_cast<double>(Time::UnscaledDelta()) * SampleRate;
    const auto frames = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(frames);

    const std::size_t start = recording.size();
    // Stereo takes two floats per sample frame. With no device they stay zero, which is silence.
    recording.resize(start + 2 * frames);
    if (device)
        alcRenderSamplesSOFT(device, recording.data() + start, static_cast<ALCsizei>(frames));
}

} // namespace Velmora
