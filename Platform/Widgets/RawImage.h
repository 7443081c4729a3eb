#pragma once

#include "Platform/Widgets/Graphic.h"

namespace Velmora {

class Texture;

/// A texture as it is, such as a camera's picture. Nothing is drawn without one.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Paint(Painter& painter) override;
};

} // namespace Velmora
