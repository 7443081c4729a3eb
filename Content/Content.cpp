#include "Content/Content.h"

#include "Content/Footballer/FootballerModel.h"
#include "Content/Match/PlayerBody.h"
#include "Content/Interface/InterfaceSets.h"

namespace Velmora::Content {

void RegisterAll() {
    RegisterFootballer();
    RegisterPlayerBody();
    RegisterInterfaceSets();
}

} // namespace Velmora::Content
