#pragma once

#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora {

/// Puts the shell's main menu in front of the match engine's own, and later hands over to the match starter.
class NoxBrenicMenuInjector : public Component {
public:
    /// Made as a child, so that it goes when the injector's object is destroyed.
    std::shared_ptr<ObjectTemplate> noxMainMenu;
    std::shared_ptr<ObjectTemplate> noxMatchStarter;
    Ref<SceneObject> gameCamera;

    void setMainMenu();
    void setStarter();

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Velmora
