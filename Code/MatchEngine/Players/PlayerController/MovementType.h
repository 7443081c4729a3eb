#pragma once

namespace Velmora::MatchEngine::Players::PlayerController {

/// The pace of a move order: a quarter, three quarters or all of the speed that the turn allows.
enum class MovementType { Relax, Normal, BestHeCanDo };

} // namespace Velmora::MatchEngine::Players::PlayerController

namespace Velmora::MatchEngine {
using Players::PlayerController::MovementType;
}
