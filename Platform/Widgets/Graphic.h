#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

class Painter;

/// Something drawn in its object's rectangle. Children lie in front of their parent, and later siblings in front of
/// earlier ones.
class Graphic : public Component {
public:
    Color color;
    /// Whether pointers hit it. A hit goes to the nearest handler on its object or above.
    bool raycastTarget = false;

    /// Null when the object simply fills its parent.
    RectTransform* rectTransform() const { return Object().Get<RectTransform>(); }

    virtual void Paint(Painter& painter) = 0;
};

} // namespace Velmora
