#include "Content/Content.h"

#include "Content/Footballer/FootballerModel.h"
#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceSets.h"
#include "Content/Match/CameraRig.h"
#include "Content/Match/Markers.h"
#include "Content/Match/PlayerBody.h"

namespace Velmora::Content {

void RegisterAll() {
    RegisterFootballer();
    RegisterPlayerBody();
    RegisterMatchCameras();
    RegisterInputPointer();
    RegisterInterfaceArt();
    RegisterInterfaceSets();
}

} // namespace Velmora::Content
