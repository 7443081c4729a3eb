#pragma once

namespace Velmora::Content {

/// Registers every scene, template and generated resource of the game. Nothing is made until it is asked for.
void RegisterAll();

} // namespace Velmora::Content
