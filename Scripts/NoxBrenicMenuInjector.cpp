/*
 * Switches between menu and match: the menu is instantiated with the game camera off, the match
 * starter with it on again. Creation opens the menu, and the start hides the ad banner.
 */
#include "Scripts/NoxBrenicMenuInjector.h"

#include "Ads/NoxAdMob.h"
#include "Code/Graphics/Cameras/MainCamera.h"
#include "Platform/Core/Time.h"

namespace Velmora {

void NoxBrenicMenuInjector::OnCreate() {
    // The menu's animations need a running clock, however the match before was left.
    Time::SetScale(1);
    if (const MainCamera* camera = Scenes::Find<MainCamera>())
        gameCamera = camera->Object();
    // Runs after the lookup because it turns that camera off; the kept reference lets setStarter
    // turn it back on.
    setMainMenu();
}

void NoxBrenicMenuInjector::OnStart() {
    NoxAdMob::Instance().banner->HideAd();
}

void NoxBrenicMenuInjector::setMainMenu() {
    if (gameCamera)
        gameCamera->SetActive(false);
    if (noxMainMenu)
        noxMainMenu->Instantiate(&Object());
}

void NoxBrenicMenuInjector::setStarter() {
    if (gameCamera)
        gameCamera->SetActive(true);
    if (noxMatchStarter)
        noxMatchStarter->Instantiate();
}

} // namespace Velmora
