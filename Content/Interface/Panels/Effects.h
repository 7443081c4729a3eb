#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Services/Localization.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/Text.h"

// Small components that only concern how a panel looks. They cost nothing while it is closed.
namespace Velmora::Content {

/// Holds its object at an offset that shrinks to nothing as a group fades in.
class SlideWithFade : public Component {
public:
    SlideWithFade(Ref<CanvasGroup> group, Vector2 from) : group(std::move(group)), from(from) {}

private:
    void OnLateFrame() override { Object().SetLocalPosition({from * (1 - group->alpha), 0}); }

    Ref<CanvasGroup> group;
    Vector2 from;
};

/// Turns its object clockwise, whatever the time scale.
class Spin : public Component {
    static constexpr float DegreesPerSecond = 300;

    void OnLateFrame() override {
        Object().SetLocalRotation(AngleAxis(-DegreesPerSecond * Time::UnscaledNow(), Axis::Forward));
    }
};

/// The panels write bare names such as "HighPressure"; this puts the player's words in their place before they are
/// drawn.
class TranslateKeys : public Component {
public:
    explicit TranslateKeys(Text& label) : label(label) {}

private:
    void OnLateFrame() override {
        if (label.text() == shown)
            return;
        if (Localization::HasString(Text::LabelTable, label.text()))
            label.Bind(label.text());
        shown = label.text();
    }

    Text& label;
    std::string shown;
};

} // namespace Velmora::Content
