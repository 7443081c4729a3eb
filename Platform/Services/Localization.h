#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class DataNode;

struct Locale {
    /// The two-letter name of the language.
    std::string code;
    bool rightToLeft = false;

    void Read(const DataNode& data);
};

/// Translated texts. "Strings/Locales" lists the locales. A string table is a folder "Strings/<table>" of files
/// by topic, each of which maps keys to their texts: { "Shoot": { "en": "Shoot", "pt": "Chutar", ... } }.
class Localization {
public:
    static std::span<const Locale> AvailableLocales();
    /// Replaces the listed locales, and selects the first.
    static void SetAvailableLocales(std::vector<Locale> locales);

    /// The first available locale until another is selected.
    static const Locale& SelectedLocale();
    /// Gives false, and leaves the selection alone, when no such locale is available.
    static bool SelectLocale(std::string_view code);
    /// Grows whenever the selected locale changes, so that a label can tell that its text is stale.
    static int Revision();

    /// The text in the selected locale. A missing text is noted, warned of once, and reads as its key.
    static std::string GetString(std::string_view table, std::string_view key);
    static bool HasString(std::string_view table, std::string_view key);
    static std::vector<std::string> Keys(std::string_view table);
    /// Every "table/key/locale" that was asked for in vain.
    static const std::set<std::string>& MissingStrings();
};

} // namespace Velmora
