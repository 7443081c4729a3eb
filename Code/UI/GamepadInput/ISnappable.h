#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora {
class ScrollRect;
}

namespace Velmora::UI::GamepadInput {

/// Something that the gamepad's cursor can point at.
class ISnappable {
public:
    virtual ~ISnappable() = default;

    /// Its middle. Canvases cover the screen, so their space is the screen's, in pixels.
    virtual Vector3 position() const = 0;
    /// True when it uses left and right itself while it is pointed at.
    virtual bool blockHorizontalNavigation() const = 0;
    /// Whether it can be pointed at now.
    virtual bool isSnappable() const = 0;
    /// Null once it is being destroyed.
    virtual SceneObject* gObject() const = 0;

    /// The cursor arrives. Gives the scroll view that should keep it in sight, if there is one.
    virtual ScrollRect* OnSnap() = 0;
    virtual void OnSnapLeft() = 0;
    virtual void OnClick() = 0;
};

/// For the log.
inline std::string_view NameOf(const ISnappable* snappable) {
    return snappable && snappable->gObject() ? std::string_view(snappable->gObject()->name) : "nothing";
}

} // namespace Velmora::UI::GamepadInput
