#pragma once

#include <array>
#include <optional>

#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Code/MatchEngine/Tactics/TacticPresetTypes.h"
#include "Code/UI/Panels/Panel.h"

namespace Velmora {
class Image;
class RectTransform;
class Text;
} // namespace Velmora

namespace Velmora::MatchEngine::UI {

/// One side's tactic on a scale: a marker slides to each new preset, and the whole hides again a little later.
class TacticPresenter : public Velmora::UI::Panel, public IMovable, public IDynamicFloat {
public:
    static constexpr int PresetCount = static_cast<int>(TacticPresetTypes::ParameterCount);

    Ref<Text> tacticText;
    Ref<Panel> tacticTextPanel;
    Ref<RectTransform> imageRect;
    Ref<Image> image;
    AnimationCurve movementCurve;
    float movementSpeed = 3;
    /// Where the marker stands for each preset.
    std::array<float, PresetCount> xPoints{};
    Gradient colorGradient;
    AnimationCurve colorCurve;
    float colorSpeed = 3;

    void Set(TacticPresetTypes preset);
    /// Moves to the latest preset once the slides before it have ended.
    Task<> Slide();
    void SetAlpha(float alpha);

    Vector3 GetPosition() const override;
    void SetPosition(Vector3 targetPosition) override;
    Quaternion GetRotation() const override;
    /// Throws: the marker does not turn.
    void SetRotation(Quaternion rotation) override;
    float GetFloat() const override { return colorPoint; }
    void SetFloat(float dynamicFloat) override;

private:
    void OnAppearing() override;
    void OnAppeared() override;

    Task<> ShowUntilItIsTime();

    std::optional<AnimationQuery> currentAnimQuery;
    TacticPresetTypes tacticPreset{};
    /// The game time at which it hides.
    float closeIn = 0;
    bool isAppearing = false;
    float colorPoint = 0;
};

} // namespace Velmora::MatchEngine::UI
