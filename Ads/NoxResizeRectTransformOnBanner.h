#pragma once

#include "Platform/Widgets/Canvas.h"

namespace Velmora {

/// Keeps the top edge of an area just below the banner.
class NoxResizeRectTransformOnBanner : public Component {
public:
    Ref<Canvas> myCanvas;
    Ref<RectTransform> target;

    /// `height` is in pixels.
    void UpdateHeight(float height) const;

private:
    void OnStart() override;
};

} // namespace Velmora
