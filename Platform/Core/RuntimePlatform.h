#pragma once

namespace Velmora {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS };

/// The only one that the game is built for so far.
inline constexpr RuntimePlatform RunningPlatform = RuntimePlatform::Linux;

} // namespace Velmora
