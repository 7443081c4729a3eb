#pragma once

namespace Velmora::Content {

/// Registers the template that every player's and official's body is copied from.
void RegisterPlayerBody();

} // namespace Velmora::Content
