#pragma once

#include "Platform/Core/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

/// Opens the main menu once the general interface has loaded.
class Boot : public Component {
    void OnStart() override { OpenMainMenu(); }

    static Task<> OpenMainMenu();
};

} // namespace Velmora
