#pragma once

#include <cstdint>
#include <functional>

#include "Code/UI/Panels/Panel.h"
#include "Code/UI/Utilities/ImageFiller.h"
#include "Code/UI/Utilities/InteractiveUIElement.h"
#include "Code/UI/Utilities/Selector.h"
#include "Content/Interface/Kit.h"

// What the kit needs beyond its plain widgets to build the engine's panels, which fade and are reached by snapping.
namespace Velmora::Content::Ui {

/// The snap layers: a panel of a later one takes the cursor from those before it.
enum class Layer : std::uint8_t { Menu = 1, Statistics, Pause, Error };

inline constexpr int Home = 0;
inline constexpr int Away = 1;

UI::Animators::UIAnimation Fade(CanvasGroup& group, float targetAlpha, float seconds);

/// Gives a panel its visible root, hidden, and the fades in and out.
void AddView(UI::Panel& panel);

/// A closed panel in a rectangle. Its widgets go below View(panel).
template <class T>
T& FadingPanel(Node parent, Box box, std::string name) {
    T& panel = Group(parent, box, std::move(name)).Add<T>();
    AddView(panel);
    return panel;
}

/// The same over the whole screen, on a canvas of its own.
template <class T>
T& ScreenPanel(Node set, std::string name, int order) {
    T& panel = Screen(set->AddChild(std::move(name)), order).Object().Add<T>();
    AddView(panel);
    return panel;
}

inline SceneObject& View(const UI::Panel& panel) {
    return panel.canvasGroup->Object();
}

/// A rectangle in a panel's view that glides in from an offset as the panel fades in, and back as it fades out.
SceneObject& Sliding(const UI::Panel& panel, Box box, Vector2 from);

/// Offers the panel's elements to the gamepad's cursor, which starts at the first of the targets that shows.
void Navigable(UI::Panel& panel, Layer layer, std::vector<Ref<SceneObject>> firstTargets);

/// Gives an element on a face its hover and click looks.
void Dress(UI::InteractiveUIElement& element, Image& face);
/// Makes a face a button for pointers and for the gamepad's cursor.
UI::InteractiveUIElement& SnapButton(Image& face, std::function<void()> onClick = {});

/// Arrows at both ends of a box that step through a selector's choices.
UI::Selector& Arrows(Node parent, Box box, std::string name);

struct Stepper {
    UI::Selector& selector;
    Text& value;
};

/// A card with a caption, a choice and its two arrows; 120 high suits it. Its object is named after the key.
Stepper StepperRow(Node parent, Box box, const std::string& key, const std::string& icon);

struct RatingBar {
    UI::Utilities::ImageFiller& filler;
    Text& figure;
};

/// A team's overall rating as a figure and a bar.
RatingBar Rating(Node parent, Box box, bool mirrored = false);

/// A slanted tile with a dash in its middle, for a score.
Image& ScoreTile(Node parent, Box box);
/// A ring of dots that turns in real time.
void Spinner(Node parent, Box box);
/// Shows the translation of whatever code writes into the text, where the string table has one.
Text& Translated(Text& text);

} // namespace Velmora::Content::Ui
