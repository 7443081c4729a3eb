/*
 * Loads the action asset and builds the two action maps from its definitions, found by name.
 */
#include "Input/Engine.h"

#include "Platform/Core/Resources.h"

namespace Velmora {
namespace {

const InputMapDefinition& MapNamed(std::string_view name) {
    // An asset that comes back null ends in the same error as a missing map.
    if (const auto asset = Engine::Asset())
        for (const InputMapDefinition& map : asset->maps)
            if (map.name == name)
                return map;
    throw DataError(fmt::format("The action asset has no map \"{}\".", name));
}

} // namespace

Engine::Engine() : MatchEngine(MapNamed("MatchEngine")), UI(MapNamed("UI")) {}

std::shared_ptr<const InputActionAsset> Engine::Asset() {
    return Resources::Load<InputActionAsset>("Input/engine");
}

} // namespace Velmora
