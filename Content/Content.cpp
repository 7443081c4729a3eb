#include "Content/Content.h"

namespace Velmora::Content {

void RegisterAll() {}

} // namespace Velmora::Content
