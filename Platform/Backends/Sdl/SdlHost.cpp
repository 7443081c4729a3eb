/*
 * Asks SDL for the player's language and opens web pages, logging a failure without throwing.
 */
#include "Platform/Backends/Sdl/SdlHost.h"

#include <SDL.h>

#include "Platform/Core/Log.h"

namespace Velmora {

SystemLanguage SdlHost::PreferredLanguage() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return SystemLanguage::Unknown;
    // A locale may name a language without a country, which SDL gives as null.
    return SystemLanguageOf(first->language, first->country ? first->country : "");
}

void SdlHost::ShowWebPage(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        Log::Warning("[SdlHost] Cannot open {}: {}", url, SDL_GetError());
}

} // namespace Velmora
