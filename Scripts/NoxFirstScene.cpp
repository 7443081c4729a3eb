#include "Scripts/NoxFirstScene.h"

#include "Ads/NoxAdMob.h"
#include "Code/Input/InputMobile.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora {
namespace {

constexpr float TitleSeconds = 0.5F;
constexpr int MenuSceneIndex = 1;

} // namespace

// The title card and the consent form come before the menu, and have to be understood.
void NoxFirstScene::OnCreate() {
    Nox_STATICS::SetLanguage();
}

void NoxFirstScene::OnStart() {
    InputMobile::Load();
    NoxAdMob::Instance();
    LoadSceneSoon();
}

Task<> NoxFirstScene::LoadSceneSoon() {
    co_await Wait::Seconds(TitleSeconds, this);
    LoadScene();
}

void NoxFirstScene::LoadScene() const {
    if (sceneToLoad.empty())
        Scenes::Load(MenuSceneIndex);
    else
        Scenes::Load(sceneToLoad);
}

} // namespace Velmora
