/*
 * Turns a time of day into actual lighting. LoadTemplate waits for the matching template, and
 * ApplyTemplate remembers it and copies one of its entries to the atmosphere, the lights and a
 * global shader value. RefreshTemplate applies the remembered template again, which is how a
 * changed graphics quality reaches the scene.
 */
#include "Code/Graphics/TimeOfDay/TimeOfDaySystem.h"

#include "Platform/Rendering/Atmosphere.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/Quality.h"

namespace Velmora::Graphics::TimeOfDay {

Task<> TimeOfDaySystem::LoadTemplate(Data::DayTimes dayTime) {
    std::shared_ptr<TimeOfDayTemplate> loaded = co_await templates.FindAsync(dayTime).For(this);
    if (!loaded)
        throw DataError(fmt::format("[TimeOfDaySystem] There is no template for {}.", dayTime));
    ApplyTemplate(std::move(loaded));
}

void TimeOfDaySystem::ApplyTemplate(std::shared_ptr<TimeOfDayTemplate> targetTemplate) {
    // The parameter is a copy of the pointer, so RefreshTemplate can pass currentTemplate itself
    // without the move emptying it.
    currentTemplate = std::move(targetTemplate);
    // The quality level is the index, and at() throws for a level outside 0 to 4.
    const TimeOfDayTemplate::TemplateEntry& entry = currentTemplate->entries.at(Quality::Level());

    atmosphere->fogColor = entry.FogColor;
    atmosphere->fogStart = entry.FogStart;
    atmosphere->fogEnd = entry.FogEnd;
    atmosphere->ambientLight = entry.AmbientColor;

    MainLight->intensity = entry.LightIntensity;
    MainLight->shadowStrength = entry.ShadowStrength;
    MainLight->color = entry.LightColor;
    MainLight->Object().SetRotation(Euler(entry.LightRotation));
    for (const Ref<Light>& floodlight : SpotLight)
        floodlight->intensity = entry.SpotLightIntensity;

    ShaderGlobals().SetFloat(PLAYER_SHADOW_SHADER_PROPERTY, entry.PlayerFakeShadowPower);
}

void TimeOfDaySystem::RefreshTemplate() {
    if (currentTemplate)
        ApplyTemplate(currentTemplate);
}

} // namespace Velmora::Graphics::TimeOfDay
