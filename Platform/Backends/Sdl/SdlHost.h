/*
 * Answers the game's questions to the operating system by way of SDL.
 */
#pragma once

#include "Platform/Services/HostSystem.h"

namespace Velmora {

class SdlHost final : public HostSystem {
private:
    SystemLanguage PreferredLanguage() const override;
    void ShowWebPage(std::string_view url) override;
};

} // namespace Velmora
