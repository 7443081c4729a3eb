#pragma once

#include <span>
#include <string_view>

namespace Velmora {

struct QualityLevel {
    std::string_view name;
    /// The 3D picture is drawn at most this many pixels tall, and stretched to the screen.
    int maxSceneHeight;
    /// Samples a pixel, for smooth edges.
    int samples;
    /// How many lights throw the outlines of figures on the ground.
    int shadowLights;
    /// Whether textures blend between their mipmaps.
    bool trilinear;
};

/// The graphics quality, from 0 (fastest) to 4 (finest). Shaders see it as the constant QUALITY.
class Quality {
public:
    static constexpr int DefaultLevel = 3;

    static std::span<const QualityLevel> Levels();
    static int Level();
    /// A level that does not exist gives the nearest one that does.
    static void SetLevel(int level);
    static const QualityLevel& Current() { return Levels()[Level()]; }
};

} // namespace Velmora
