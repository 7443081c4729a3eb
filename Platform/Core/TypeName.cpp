/*
 * Turns "A::B" into "A.B", searching on from the last replacement.
 */
#include "Platform/Core/TypeName.h"

namespace Velmora {

std::string Dotted(std::string_view qualifiedName) {
    std::string name(qualifiedName);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

} // namespace Velmora
