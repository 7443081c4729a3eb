/*
 * Sorts passes into the kinds that options and buttons ask for.
 */
#pragma once

namespace Velmora::MatchEngine::Players {

enum class PassType { ShortPass, LongPass, ThroughtPass };

} // namespace Velmora::MatchEngine::Players
