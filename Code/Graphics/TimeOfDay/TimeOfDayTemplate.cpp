/*
 * Reads a lighting template in two layers, shared values first and then those of each quality
 * level.
 */
#include "Code/Graphics/TimeOfDay/TimeOfDayTemplate.h"

namespace Velmora::Graphics::TimeOfDay {

void TimeOfDayTemplate::TemplateEntry::Read(const DataNode& node) {
    node.Override("AmbientColor", AmbientColor);
    node.Override("FogColor", FogColor);
    node.Override("FogStart", FogStart);
    node.Override("FogEnd", FogEnd);
    node.Override("LightIntensity", LightIntensity);
    node.Override("LightColor", LightColor);
    node.Override("ShadowStrength", ShadowStrength);
    node.Override("SpotLightIntensity", SpotLightIntensity);
    node.Override("LightRotation", LightRotation);
    node.Override("PlayerFakeShadowPower", PlayerFakeShadowPower);
}

void TimeOfDayTemplate::Read(const DataNode& node) {
    // This has to come first, because each entry then overrides its copy of the shared one. With
    // FogEnd 300 in "shared" and 200 in one entry, that entry ends at 200.
    entries.fill(node["shared"].As<TemplateEntry>());
    node.Require("entries", entries);
}

} // namespace Velmora::Graphics::TimeOfDay
