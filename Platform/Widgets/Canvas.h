#pragma once

#include "Platform/Rendering/ListedComponent.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

class Camera;

/// The root of a tree of widgets. It covers the screen, wherever its object hangs, and is drawn over the 3D picture.
class Canvas : public ListedComponent<Canvas> {
public:
    /// Higher lies in front; among equals, the one enabled later.
    int sortingOrder = 0;
    /// It paints every pixel, so the canvases behind it need not be drawn.
    bool opaque = false;
    Ref<Camera> worldCamera;

    /// Pixels to a canvas unit: 1 without a CanvasScaler.
    float ScaleFactor() const;
    Vector2 PixelSize() const;
    /// In canvas units.
    Vector2 Size() const { return PixelSize() / ScaleFactor(); }
    Placement Place() const;

    /// The enabled canvases, from the back to the front.
    static std::vector<Canvas*> InDrawOrder();
    /// Whether one widget is drawn before another. What is on no canvas lies behind everything.
    static bool LiesBehind(const SceneObject& first, const SceneObject& second);
};

/// Scales its canvas so that the reference resolution just fits: the canvas is never smaller than it on either axis.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1920, 1080};
};

} // namespace Velmora
