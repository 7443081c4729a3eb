/*
 * Sets up the sky, the sun and four floodlights, and hands them all to one time-of-day system.
 * FloodlightPlaces is shared with the code that builds the masts, so the light comes from where
 * the lamps are seen.
 */
#include "Content/Grounds/Daylight.h"

#include "Code/Graphics/TimeOfDay/TimeOfDaySystem.h"
#include "Content/Grounds/Noise.h"
#include "Content/Grounds/Scenery.h"
#include "Content/Match/PitchLayout.h"
#include "Platform/Rendering/Atmosphere.h"
#include "Platform/Rendering/Light.h"

namespace Velmora::Content {
namespace {

constexpr Vector3 FloodlightOffset{66, 40, 54};
constexpr int CloudPixels = 256;

/// Red is how thick the cloud is, and green how much of its underside shows.
Bitmap PaintClouds() {
    return Bitmap::Paint(CloudPixels, CloudPixels, [](float u, float v) {
        const float density = Noise({u, v}, 5, 5);
        // The underside starts at a higher density than the cloud itself, so thin edges show none:
        // at 0.2 the cloud is half thick and the green is still 0.
        return Color{glm::smoothstep(0.06F, 0.34F, density), glm::smoothstep(0.2F, 0.6F, density), 0};
    });
}

Light& AddFloodlight(SceneObject& parent, Vector3 place) {
    SceneObject& lamp = parent.AddChild("Floodlight", place);
    // Aims at a point 36% of the way from the centre to the ground below the lamp, about 24 m
    // along and 19 m across, so that each lamp favours its own quarter of the pitch.
    lamp.LookAt(Lerp(PitchLayout::Centre, Flat(place), 0.36F));
    Light& light = lamp.Add<Light>();
    light.type = LightType::Spot;
    light.color = Color::Hex(0xFFFBEE);
    // Starts dark, and AddDaylight passes the light on through `SpotLight`.
    light.intensity = 0;
    light.range = 400;
    light.spotAngle = 68;
    light.shadowStrength = 1;
    return light;
}

} // namespace

std::array<Vector3, 4> FloodlightPlaces() {
    const auto at = [](float x, float z) { return PitchLayout::Centre + FloodlightOffset * Vector3(x, 1, z); };
    return {at(1, -1), at(-1, -1), at(-1, 1), at(1, 1)};
}

void AddDaylight(SceneObject& ground) {
    SceneObject& daylight = ground.AddChild("Daylight");
    auto& atmosphere = daylight.Add<Atmosphere>();
    atmosphere.sky = Solid("Sky", std::make_shared<Texture>(PaintClouds, Tiled));
    atmosphere.sky->renderQueue = RenderQueue::Sky;

    auto& system = daylight.Add<Graphics::TimeOfDay::TimeOfDaySystem>();
    system.atmosphere = atmosphere;
    system.MainLight = daylight.AddChild("Sun").Add<Light>();
    for (const Vector3& place : FloodlightPlaces())
        system.SpotLight.emplace_back(AddFloodlight(daylight, place));
    // Every member of DayTimes gets an entry, so a new member needs a template under "TimeOfDay/"
    // with the same name.
    for (const auto& [dayTime, name] : EnumMembers<Data::DayTimes>())
        system.templates.Entries.push_back({dayTime, fmt::format("TimeOfDay/{}", name)});
}

} // namespace Velmora::Content
