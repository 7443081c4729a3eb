/*
 * Gathers the registration of the game's content into a single call, which runs the register
 * function of each area once, in a fixed order.
 */
#include "Content/Content.h"

#include "Content/Footballer/FootballerModel.h"
#include "Content/Grounds/Balls.h"
#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceSets.h"
#include "Content/Match/CameraRig.h"
#include "Content/Match/Markers.h"
#include "Content/Match/MatchEngineObject.h"
#include "Content/Match/MatchKitMaterials.h"
#include "Content/Match/PlayerBody.h"
#include "Content/Match/Tactics.h"
#include "Content/Menu/MenuScreens.h"
#include "Content/Scenes/GameScenes.h"
#include "Content/Shell/ShellScenes.h"
#include "Content/Sounds/SoundPlayers.h"

namespace Velmora::Content {

// Content is looked up by the names registered here, such as the template "MenuFootballer" from
// RegisterFootballer, so this has to run before such a lookup. A new area needs its own call in
// this list.
void RegisterAll() {
    RegisterScenes();
    RegisterMatchEngineObject();
    RegisterTactics();
    RegisterFootballer();
    RegisterPlayerBody();
    RegisterSounds();
    RegisterMatchKitMaterials();
    RegisterBalls();
    RegisterMatchCameras();
    RegisterInputPointer();
    RegisterInterfaceArt();
    RegisterInterfaceSets();
    RegisterShell();
    RegisterMenuScreens();
}

} // namespace Velmora::Content
