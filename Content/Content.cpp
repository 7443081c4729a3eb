#include "Content/Content.h"

#include "Content/Footballer/FootballerModel.h"

namespace Velmora::Content {

void RegisterAll() {
    RegisterFootballer();
}

} // namespace Velmora::Content
