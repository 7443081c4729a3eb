#pragma once

#include <string>

#include "Platform/Core/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Starts the game: makes the advert manager, and a moment later opens the menu scene.
class NoxFirstScene : public Component {
public:
    /// When empty, the scene that follows this one.
    std::string sceneToLoad;

    void LoadScene() const;

private:
    void OnCreate() override;
    void OnStart() override;

    Task<> LoadSceneSoon();
};

} // namespace Velmora
