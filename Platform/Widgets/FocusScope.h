#pragma once

#include "Platform/Rendering/ListedComponent.h"
#include "Platform/Widgets/Selectable.h"

namespace Velmora {

/// Makes its object a screen or dialog. While it is the foremost active one, the keys and pads move between the
/// selectables below it, whatever the action map, and nothing that lies behind it takes any input.
class FocusScope : public ListedComponent<FocusScope> {
public:
    /// Takes the focus when the scope opens; the first selectable when empty.
    Ref<Selectable> firstSelected;
    /// Escape or the pad's east button. A scope with a callback here takes that press from everybody else.
    Signal<> onCancel;

    /// The foremost scope that is enabled and that its canvas groups allow to interact.
    static FocusScope* Foremost();

    bool Holds(const SceneObject& object) const;
    /// What held the focus when another scope came in front, else what takes it first.
    Selectable* Entry() const;
    /// The nearest selectable in a direction.
    Selectable* Neighbour(const Selectable& from, Vector2 direction) const;

    void Remember(Selectable& control);

private:
    bool Offers(const Selectable* control) const;

    Ref<Selectable> lastSelected;
    /// A scope that was closed since starts afresh.
    std::uint32_t rememberedAtDeactivation = 0;
};

} // namespace Velmora
