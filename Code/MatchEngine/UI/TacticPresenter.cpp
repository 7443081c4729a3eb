/*
 * Shows a tactic preset by sliding a marker and its colour to that preset's place, then hides
 * after a few seconds without a change. Set stores the preset and either opens the panel or starts
 * another slide; once the panel has appeared, ShowUntilItIsTime keeps it open until closeIn. The
 * presenter is itself the target of both tweens, which call back into SetPosition and SetFloat.
 */
#include "Code/MatchEngine/UI/TacticPresenter.h"

#include "Code/Animation/AnimationActions/TweenActions.h"
#include "Platform/Core/Enum.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::MatchEngine::UI {

namespace {
constexpr float SecondsShown = 4;
}

void TacticPresenter::Set(TacticPresetTypes preset) {
    tacticText->SetText(ToString(preset));
    tacticPreset = preset;
    // While the panel is still opening, storing the preset is enough: OnAppeared leads to a slide
    // that reads the latest value.
    if (isAppearing)
        return;
    if (IsActive())
        Slide();
    else
        Appear();
}

void TacticPresenter::OnAppearing() {
    Panel::OnAppearing();
    isAppearing = true;
}

void TacticPresenter::OnAppeared() {
    Panel::OnAppeared();
    isAppearing = false;
    ShowUntilItIsTime();
}

Task<> TacticPresenter::ShowUntilItIsTime() {
    tacticTextPanel->Appear();
    // Slide sets closeIn before its first wait, so the loop below sees the new time. A change at
    // second 12 moves a closing time of 14 to 16.
    Slide();
    while (Time::Now() < closeIn)
        co_await Wait::NextFrame(this);
    tacticTextPanel->Disappear();
    Disappear();
}

Task<> TacticPresenter::Slide() {
    closeIn = Time::Now() + SecondsShown;
    // Waiting keeps two slides from moving the marker at once. The preset is read after the wait,
    // so a queued slide goes to the newest one.
    while (currentAnimQuery)
        co_await Wait::NextFrame(this);

    const int index = ToInt(tacticPreset);
    // An index with no entry in xPoints throws here instead of reading past the array.
    const Vector3 stop{xPoints.at(index), GetPosition().y, 0};
    // Spreads the presets over the gradient up to 1: with five presets, index 1 gives 2 / 5 = 0.4.
    const float stopColor = static_cast<float>(index + 1) / PresetCount;

    AnimationQuery slide;
    slide.AddToQuery(MovementAction(this, stop, movementSpeed, movementCurve));
    slide.AddToQuery(DynamicFloatAction(this, colorPoint, stopColor, colorSpeed, colorCurve));
    // Stored before Start, because a query that ended inside Start would otherwise be stored after
    // its own reset and block later slides.
    currentAnimQuery = slide;
    slide.Start(*this, [this] { currentAnimQuery.reset(); });
}

void TacticPresenter::SetAlpha(float alpha) {
    canvasGroup->alpha = alpha;
}

Vector3 TacticPresenter::GetPosition() const {
    return {imageRect->anchoredPosition, 0};
}

void TacticPresenter::SetPosition(Vector3 targetPosition) {
    imageRect->anchoredPosition = Vector2(targetPosition);
}

Quaternion TacticPresenter::GetRotation() const {
    return imageRect->Object().Rotation();
}

void TacticPresenter::SetRotation(Quaternion) {
    throw std::logic_error("[TacticPresenter] SetRotation is not implemented.");
}

void TacticPresenter::SetFloat(float dynamicFloat) {
    // Kept so that the next colour tween starts from the colour now shown.
    colorPoint = dynamicFloat;
    image->color = colorGradient.Evaluate(colorPoint);
}

} // namespace Velmora::MatchEngine::UI
