#pragma once

// The match engine's classes refer to one another freely. This header declares them once and lets code anywhere
// inside Velmora::MatchEngine name them without their sub-namespace.

namespace Velmora::MatchEngine {

class GameTeam;
class GoalNet;
struct MatchDetails;
class MatchManager;
class MatchPlayer;
struct MatchTeam;
struct TickContext;

namespace Enums {
enum class Acts;
enum class AILevel;
enum class FoulType;
enum class MatchStatus;
} // namespace Enums

namespace Balls {
class Ball;
}

namespace FieldPositions {
struct FieldPosition;
class IFieldPositioning;
} // namespace FieldPositions

namespace Tactics {
enum class TacticPresetTypes;
enum class TeamBehaviour;
class TeamTactics;
} // namespace Tactics

namespace Input {
class GeneralUserInput;
class TeamInputListener;
} // namespace Input

namespace Players {
class PlayerBase;

namespace Behaviours {
class BaseBehaviour;
}

namespace Referee {
class AbstractReferee;
}
} // namespace Players

using Balls::Ball;
using Enums::Acts;
using Enums::AILevel;
using Enums::FoulType;
using Enums::MatchStatus;
using FieldPositions::FieldPosition;
using FieldPositions::IFieldPositioning;
using Input::GeneralUserInput;
using Input::TeamInputListener;
using Players::PlayerBase;
using Players::Behaviours::BaseBehaviour;
using Players::Referee::AbstractReferee;
using Tactics::TacticPresetTypes;
using Tactics::TeamBehaviour;
using Tactics::TeamTactics;

} // namespace Velmora::MatchEngine
