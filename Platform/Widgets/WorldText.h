#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Widgets/TextRasterizer.h"

namespace Velmora {

/// A line of text in the 3D scene. It becomes the main texture of the renderer on its object.
class WorldText : public Component {
public:
    const std::string& text() const { return content; }
    void SetText(std::string value);

    LabelLook look;
    glm::ivec2 pixels{256, 64};

private:
    std::string content;
};

} // namespace Velmora
