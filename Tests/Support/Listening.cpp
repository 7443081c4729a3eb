/*
 * Measures interleaved stereo samples for tests and can write them out as a WAV file. The sound
 * passed in stays unchanged; Excerpt returns a copy, which the other functions can measure in
 * turn.
 */
#include "Tests/Support/Listening.h"

#include <fstream>
#include <numeric>

#include "Content/Sounds/Track.h"

namespace Velmora::Testing {

float SecondsOf(const StereoSamples& sound) {
    return static_cast<float>(sound.interleaved.size()) / 2 / static_cast<float>(sound.sampleRate);
}

// Whole frames are counted and then doubled, so a cut falls on a left sample: 0.5 s at 48000 Hz is
// index 48000. Times past the end are cut back to it, so the result can be shorter or empty.
StereoSamples Excerpt(const StereoSamples& sound, float from, float seconds) {
    const auto at = [&](float time) {
        return sound.interleaved.begin() +
               std::min<std::ptrdiff_t>(2L * RoundToInt(time * sound.sampleRate), std::ssize(sound.interleaved));
    };
    return {sound.sampleRate, {at(from), at(from + seconds)}};
}

// With a projection, max still returns the sample itself, here -0.7 out of 0.2 and -0.7, hence the
// outer abs. The sound must not be empty.
float Peak(const StereoSamples& sound) {
    return std::abs(std::ranges::max(sound.interleaved, {}, [](float sample) { return std::abs(sample); }));
}

float Loudness(const StereoSamples& sound) {
    const std::vector<float>& samples = sound.interleaved;
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// Filters the left channel only, so a sound on the right alone counts as silence.
float LoudnessAround(const StereoSamples& sound, float hertz) {
    Content::Sounds::Filter band(hertz, 3, sound.sampleRate);
    StereoSamples left{sound.sampleRate};
    for (std::size_t index = 0; index < sound.interleaved.size(); index += 2)
        left.interleaved.push_back(band.BandPass(sound.interleaved[index]));
    return Loudness(left);
}

void OfferToListener(const StereoSamples& sound, const std::string& name) {
    const char* folder = std::getenv("VELMORA_SOUNDS");
    if (!folder)
        return;

    std::ofstream file(std::filesystem::path(folder) / (name + ".wav"), std::ios::binary);
    // Each field is written at the width of its own type, so changing a type changes the file's
    // layout.
    const auto put = [&](auto... fields) { (file.write(reinterpret_cast<const char*>(&fields), sizeof fields), ...); };
    const auto bytes = static_cast<std::int32_t>(sound.interleaved.size() * sizeof(float));
    constexpr std::int16_t floatFormat = 3, channels = 2, frameBytes = 8, sampleBits = 32;
    file << "RIFF";
    // Besides the samples, 36 bytes follow this field: 8 of tags, 4 + 16 of format and 8 of data
    // header.
    put(bytes + 36);
    file << "WAVEfmt ";
    put(16, floatFormat, channels, sound.sampleRate, sound.sampleRate * frameBytes, frameBytes, sampleBits);
    file << "data";
    put(bytes);
    file.write(reinterpret_cast<const char*>(sound.interleaved.data()), bytes);
}

} // namespace Velmora::Testing
