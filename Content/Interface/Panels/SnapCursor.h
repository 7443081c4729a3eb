#pragma once

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Image.h"

namespace Velmora::Content {

/// The look of the gamepad's cursor: a ring that takes the size and shape of the pointed element, and hides when
/// there is none. The snap manager moves it.
class SnapCursor : public Component {
public:
    /// On a child that fills the cursor's rectangle.
    Ref<Image> ring;

private:
    void OnLateFrame() override;
};

} // namespace Velmora::Content
