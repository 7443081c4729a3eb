/*
 * Turns locale codes into languages, and passes requests for the preferred language or a web page
 * to the host system the runtime finds. Without a host the language is unknown and no page is
 * shown.
 */
#include "Platform/Services/HostSystem.h"

#include "Platform/Core/Log.h"

namespace Velmora {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
    {"ar", Arabic},  {"de", German},   {"en", English},    {"es", Spanish}, {"fr", French},  {"hi", Hindi},
    {"it", Italian}, {"ja", Japanese}, {"pt", Portuguese}, {"ru", Russian}, {"zh", Chinese},
};

SystemLanguage ChineseOf(std::string_view country) {
    if (country == "CN" || country == "SG")
        return ChineseSimplified;
    // Any other country, or none, leaves the script open and gives plain Chinese.
    return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : Chinese;
}

} // namespace

SystemLanguage SystemLanguageOf(std::string_view language, std::string_view country) {
    for (const auto& [code, known] : Languages)
        if (code == language)
            return known == Chinese ? ChineseOf(country) : known;
    return Unknown;
}

SystemLanguage HostSystem::Language() {
    const HostSystem* host = Runtime::Find<HostSystem>();
    return host ? host->PreferredLanguage() : Unknown;
}

void HostSystem::OpenUrl(std::string_view url) {
    // Checked before the host is looked up, so a wrong address is logged even without one.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning("[HostSystem] Not a web address: {}", url);
    else if (HostSystem* host = Runtime::Find<HostSystem>())
        host->ShowWebPage(url);
}

} // namespace Velmora
