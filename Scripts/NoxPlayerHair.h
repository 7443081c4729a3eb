#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

class Material;

/// Sits on a hair model, beside its renderer.
class NoxPlayerHair : public Component {
public:
    std::vector<std::shared_ptr<Material>> lstMaterials; ///< By hair colour index.
    Color color;
};

} // namespace Velmora
