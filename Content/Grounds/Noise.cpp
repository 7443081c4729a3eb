/*
 * Makes repeating value noise: a hash gives each lattice corner a fixed value, Octave blends the
 * four corners round a point, and Noise adds up octaves. Nothing is stored, so equal arguments
 * give equal results.
 */
#include "Content/Grounds/Noise.h"

namespace Velmora::Content {
namespace {

/// Division is slow, and nearly every corner lies inside already.
int Wrapped(int corner, int cells) {
    // The second remainder handles negative corners: with 8 cells, -1 becomes 7.
    return corner >= 0 && corner < cells ? corner : (corner % cells + cells) % cells;
}

float Lattice(int x, int y, int cells) {
    std::uint32_t hash = Wrapped(x, cells) * 0x9E3779B1U ^ Wrapped(y, cells) * 0x85EBCA77U ^ cells * 0xC2B2AE3DU;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    hash = (hash ^ hash >> 12) * 0x297A2D39U;
    // The upper 16 bits, 0 to 65535, map to -1 up to just below 1.
    return static_cast<float>(hash >> 16) / 0x8000 - 1;
}

float Octave(Vector2 point, int cells) {
    const Vector2 scaled = point * static_cast<float>(cells);
    const glm::ivec2 cell = glm::floor(scaled);
    const Vector2 blend = glm::smoothstep(0.0F, 1.0F, glm::fract(scaled));
    const auto at = [&](int x, int y) { return Lattice(cell.x + x, cell.y + y, cells); };
    return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

} // namespace

float Noise(Vector2 point, int cells, int octaves) {
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const float strength = 1.0F / static_cast<float>(1 << octave);
        sum += Octave(point, cells << octave) * strength;
        total += strength;
    }
    // Dividing by the summed strengths keeps the range; two octaves total 1.5. At least one octave
    // is needed.
    return sum / total;
}

} // namespace Velmora::Content
