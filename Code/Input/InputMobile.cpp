/*
 * Creates the touch controls once and then keeps them in step with the match. Load subscribes to
 * scene loading; the first suitable scene instantiates the controls, which outlive scene changes,
 * and ends the subscription. From then on the component checks each frame who has the ball and
 * whether the user has a team, and adjusts labels and visibility.
 */
#include "Code/Input/InputMobile.h"

#include <cctype>

#include "Code/MatchEngine/MatchManager.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Input {
namespace {

/// Words in the lower-case names of the scenes that need no touch controls.
constexpr std::array<std::string_view, 2> ScenesWithoutControls{"advert", "first_scene"};

bool initialized = false;
const ResetHook reset{[] { initialized = false; }};

/// Owns the scene-loaded callback, so that it can be removed again.
const Tracked sceneHook;

// Takes a copy because it lowers the case in place. "Advert_02" contains "advert" and gives false;
// "Stadium" contains neither word and gives true.
bool NeedsControls(std::string scene) {
    // The letter is unsigned because tolower is undefined for negative values other than EOF.
    std::ranges::transform(scene, scene.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::none_of(ScenesWithoutControls,
                                [&](std::string_view word) { return scene.find(word) != scene.npos; });
}

} // namespace

void InputMobile::Load() {
    Log::Info("InputMobile.Load()");
    // Removing the hook first keeps a repeated Load from subscribing twice.
    Scenes::Loaded().Remove(&sceneHook);
    Scenes::Loaded().Add(sceneHook, OnSceneLoaded);
}

void InputMobile::OnSceneLoaded(const std::string& scene) {
    // The name tested is that of the active scene; the one passed in is only logged.
    if (initialized || !NeedsControls(Scenes::ActiveName()))
        return;
    if (SceneObject* controls = Instantiate("InputMobile"))
        controls->KeepAcrossScenes();
    Log::Info("OnSceneLoaded: {}", scene);
    Log::Info("Single");
    Scenes::Loaded().Remove(&sceneHook);
    initialized = true;
}

void InputMobile::OnFrame() {
    // The frame that finds the manager sets no labels; the comparison starts with the next one.
    if (!matchManager) {
        matchManager = Scenes::Find<NoxMatchManager>();
    } else if (const int possession = matchManager->playerHasTheBall; possession != verification) {
        // Labels are rewritten only when possession changes. The initial -1 differs from both 0
        // and 1, so the first comparison writes them.
        verification = possession;
        Relabel(matchManager->playerHasTheBall);
    }

    const MatchEngine::MatchManager* match = MatchEngine::MatchManager::Current();
    // The canvas is switched only when its state differs from the wanted one, not on each frame.
    if (const bool wanted = match && match->UserTeam(); canvas->IsActive() != wanted)
        canvas->SetActive(wanted);
    // Checked each frame, so the button is hidden again if something else activates it.
    if (cancelButton && cancelButton->IsActive())
        cancelButton->SetActive(false);
}

void InputMobile::Relabel(bool hasTheBall) const {
    Nox_STATICS::updateLocalization(textLongPass_SlideTackle, hasTheBall ? "Long Pass" : "Slide Tackle");
    Nox_STATICS::updateLocalization(textThroughPass_StandTackle, hasTheBall ? "Through Pass" : "Stand Tackle");
    Nox_STATICS::updateLocalization(textShoot, "Shoot");
    Nox_STATICS::updateLocalization(textShortPass_Jockey, hasTheBall ? "Short Pass" : "Jockey");
    Nox_STATICS::updateLocalization(textPlayerSwitch, "Player Switch");
}

} // namespace Velmora::Input
