#pragma once

#include <memory>

#include "Platform/Input/InputActionMap.h"

namespace Velmora {

/// The game's action asset, "engine", with its two maps at hand.
class Engine {
public:
    Engine();

    /// The definition that a `PlayerInput` is given.
    static std::shared_ptr<const InputActionAsset> Asset();

    InputActionMap MatchEngine;
    InputActionMap UI;
};

} // namespace Velmora
