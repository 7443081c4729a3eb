#include "Content/Content.h"

#include "Content/Footballer/FootballerModel.h"
#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceSets.h"
#include "Content/Match/PlayerBody.h"

namespace Velmora::Content {

void RegisterAll() {
    RegisterFootballer();
    RegisterPlayerBody();
    RegisterInterfaceArt();
    RegisterInterfaceSets();
}

} // namespace Velmora::Content
