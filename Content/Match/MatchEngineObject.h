#pragma once

namespace Velmora::Content {

inline constexpr const char* MatchEnginePath = "Match/MatchEngine";

/// The object that carries a match: manager, sides, pitch, goals, ball and the spots of the restarts.
void RegisterMatchEngineObject();

} // namespace Velmora::Content
