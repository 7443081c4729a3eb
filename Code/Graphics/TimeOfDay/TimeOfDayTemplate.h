#pragma once

#include <array>

#include "Platform/Core/DataNode.h"

namespace Velmora::Graphics::TimeOfDay {

/// The light of one time of day, at each graphics quality.
struct TimeOfDayTemplate {
    struct TemplateEntry {
        Color AmbientColor;
        Color FogColor;
        float FogStart = 0;
        float FogEnd = 0;
        float LightIntensity = 0;
        Color LightColor;
        float ShadowStrength = 0;
        float SpotLightIntensity = 0;
        /// The sun's Euler angles, in degrees.
        Vector3 LightRotation;
        float PlayerFakeShadowPower = 1;

        /// Takes the fields that the node has and keeps the rest.
        void Read(const DataNode& node);
    };

    std::array<TemplateEntry, 5> entries;

    /// "shared" holds what the entries have in common, and each of "entries" what is its own.
    void Read(const DataNode& node);
};

} // namespace Velmora::Graphics::TimeOfDay
