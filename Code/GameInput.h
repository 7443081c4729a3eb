#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// Switches every player's input between play and the menus.
class GameInput {
public:
    static constexpr std::string_view MatchEngineMap = "MatchEngine";
    static constexpr std::string_view UIMap = "UI";

    /// The first player's action map; empty when nobody has joined.
    static std::string ActiveMap();
    /// The first player's control scheme; empty when nobody has joined.
    static std::string ActiveSchema();

    static void SwitchToMatchEngine();
    static void SwitchToUI();
};

} // namespace Velmora
