#pragma once

#include "Platform/Scene/SceneObject.h"

// Helpers that let an object survive scene loads without being doubled when its scene is loaded again.
namespace Velmora {

class NoxDontDestroyOnLoad : public Component {
    void OnStart() override { Object().KeepAcrossScenes(); }
};

/// The first object of a name is kept across scenes; every later one of that name is destroyed.
class NoxCheckBugAssistItem : public Component {
    void OnCreate() override;
};

/// The first one to start activates its inactive objects; every later one destroys them.
class NoxCheckInstances : public Component {
public:
    std::vector<Ref<SceneObject>> lstToCheck;

private:
    void OnStart() override;
};

/// Markers without behaviour.
class Install_Itens : public Component {};
class NoxLocalizationHelper : public Component {};

} // namespace Velmora
