#pragma once

#include "Platform/Core/Signal.h"
#include "Platform/Scene/Component.h"

namespace Velmora::UI {

/// An index that goes round a number of choices.
class Selector : public Component {
public:
    int CurrentSelected = 0;
    /// The number of choices.
    int Max = 0;
    Signal<int> OnSelectionUpdate;

    void Next() { SetSelected(CurrentSelected + 1); }
    void Back() { SetSelected(CurrentSelected > 0 ? CurrentSelected - 1 : Max - 1); }

    /// An index that is not one of the choices selects the first.
    void SetSelected(int index) {
        CurrentSelected = index >= 0 && index < Max ? index : 0;
        if (!updateSilently)
            UpdateSelection();
    }

    void SetSelectedSilent(int index) {
        updateSilently = true;
        SetSelected(index);
        updateSilently = false;
    }

    void UpdateSelection() const { OnSelectionUpdate.Invoke(CurrentSelected); }

    /// While it is set, changes are not announced.
    bool updateSilently = false;
};

} // namespace Velmora::UI
