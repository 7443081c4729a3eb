#pragma once

#include "Code/Data/DayTimes.h"
#include "Code/Graphics/TimeOfDay/TimeOfDayTemplate.h"
#include "Code/Utilities/SceneObjectSingleton.h"
#include "Code/Utilities/SerializableAssetCollection.h"

namespace Velmora {
class Atmosphere;
class Light;
} // namespace Velmora

namespace Velmora::Graphics::TimeOfDay {

/// Lights the stadium for the match's time of day.
class TimeOfDaySystem : public SceneObjectSingleton<TimeOfDaySystem> {
public:
    static constexpr std::string_view PLAYER_SHADOW_SHADER_PROPERTY = "_ConstantPower";

    Ref<Light> MainLight;
    std::vector<Ref<Light>> SpotLight;
    Ref<Atmosphere> atmosphere;
    SerializableAssetCollection<Data::DayTimes, TimeOfDayTemplate> templates;
    std::shared_ptr<TimeOfDayTemplate> currentTemplate;

    /// When the template does not load, the task fails and the lighting stays as it was.
    Task<> LoadTemplate(Data::DayTimes dayTime);
    /// Applies the entry of the current graphics quality.
    void ApplyTemplate(std::shared_ptr<TimeOfDayTemplate> targetTemplate);
    void RefreshTemplate();
    void Clear() { templates.ReleaseAll(); }
};

} // namespace Velmora::Graphics::TimeOfDay
