/*
 * Throws for an empty Ref, quoting the signature from its bracket on, where T stands.
 */
#include "Platform/Core/Ref.h"

#include <stdexcept>
#include <string>

namespace Velmora {

void ThrowEmptyRef(const char* user) {
    const std::string_view signature = user;
    throw std::logic_error("Followed an empty reference " + std::string(signature.substr(signature.find('['))));
}

} // namespace Velmora
