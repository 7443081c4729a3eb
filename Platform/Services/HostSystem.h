#pragma once

#include <string_view>

#include "Platform/Scene/Runtime.h"

namespace Velmora {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Hindi,
    Italian,
    Japanese,
    Portuguese,
    Russian,
    Spanish,
};

/// The language of a locale given by its two codes, such as "pt" and "BR". The country may be empty.
SystemLanguage SystemLanguageOf(std::string_view language, std::string_view country);

/// What the game asks of the operating system.
class HostSystem : public System {
public:
    /// `Unknown` when no host is installed.
    static SystemLanguage Language();
    /// Shows a web page in the user's browser. Any other kind of address is refused with a warning.
    static void OpenUrl(std::string_view url);

protected:
    virtual SystemLanguage PreferredLanguage() const = 0;
    virtual void ShowWebPage(std::string_view url) = 0;
};

} // namespace Velmora
