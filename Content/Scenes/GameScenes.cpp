/*
 * Ties scene names to the functions that build them. Of the builders here, only the first menu's
 * creates the lasting root, so the other menus and the stadiums count on that scene having come
 * first.
 */
#include "Content/Scenes/GameScenes.h"

#include "Content/Scenes/LastingRoot.h"
#include "Content/Scenes/StadiumScene.h"
#include "Content/Shell/ShellScenes.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora::Content {

namespace {

void BuildFirstMenuScene() {
    CreateLastingRoot();
    AddMenuInjector();
}

} // namespace

void RegisterScenes() {
    using enum Nox_STATICS::SCENES;

    Scenes::Register("FIRST_SCENE", BuildFirstScene);
    Scenes::Register(ToString(SCENE_MATCH_START), BuildFirstMenuScene);
    Scenes::Register(ToString(SCENE_MATCH_START_2), AddMenuInjector);
    Scenes::Register(ToString(SCENE_MAIN_MENU), AddMenuInjector);
    // The stadium is captured by value because the builder runs after this loop.
    for (const Nox_STATICS::SCENES stadium : {SCENE_STADIUM_TRAINING, SCENE_STADIUM_1, SCENE_STADIUM_2})
        Scenes::Register(ToString(stadium), [stadium] { BuildStadiumScene(stadium); });
}

} // namespace Velmora::Content
