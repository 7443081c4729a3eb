/*
 * Finds translated texts by table, key and selected locale, and loads the data on first use. A
 * table is merged from the files listed under its name and then cached. A failed lookup returns
 * the key itself and is logged once for each table, key and locale. Revision rises when the locale
 * changes, so callers can tell that texts they hold are stale.
 */
#include "Platform/Services/Localization.h"

#include <map>

#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Core/Resources.h"

namespace Velmora {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// Texts by key, and then by locale.
using StringTable = ByName<ByName<std::string>>;

struct State {
    // Empty until the first request; a list without entries means it has been settled and is not
    // read again.
    std::optional<std::vector<Locale>> locales;
    std::size_t selected = 0;
    int revision = 0;
    ByName<StringTable> tables;
    std::set<std::string> missing;
} state;

const ResetHook reset{[] { state = {}; }};

void ReadTopic(const DataNode& topic, StringTable& table) {
    for (const auto& [key, translations] : topic.Fields())
        for (const auto& [locale, text] : translations.Fields())
            text.Into(table[key][locale]);
}

const StringTable& TableNamed(std::string_view name) {
    // The entry is made before reading, so a table with no files stays cached as empty. References
    // into a std::map stay valid as other tables are added.
    const auto [entry, isNew] = state.tables.try_emplace(std::string(name));
    StringTable& table = entry->second;
    if (isNew)
        for (const std::string& path : Resources::List(fmt::format("Strings/{}", name)))
            Guarded([&] { ReadTopic(Resources::ReadData(path), table); });
    return table;
}

const std::string* FindText(std::string_view tableName, std::string_view key) {
    const StringTable& table = TableNamed(tableName);
    const auto translations = table.find(key);
    if (translations == table.end())
        return nullptr;
    // No other locale is tried: a key with only a German text counts as missing while French is
    // selected.
    const auto text = translations->second.find(Localization::SelectedLocale().code);
    return text == translations->second.end() ? nullptr : &text->second;
}

} // namespace

void Locale::Read(const DataNode& data) {
    data.Require("code", code);
    data.Override("rightToLeft", rightToLeft);
}

std::span<const Locale> Localization::AvailableLocales() {
    if (!state.locales)
        Guarded([] { Resources::ReadData("Strings/Locales").Require("locales", state.locales.emplace()); });
    // If reading failed before a list was made, an empty one is stored, and later calls do not
    // repeat the attempt.
    return state.locales ? *state.locales : state.locales.emplace();
}

void Localization::SetAvailableLocales(std::vector<Locale> locales) {
    state.locales = std::move(locales);
    // The old index could lie beyond the end of the new list.
    state.selected = 0;
    ++state.revision;
}

const Locale& Localization::SelectedLocale() {
    // Static because the function returns a reference, which must outlive the call.
    static const Locale none;
    const std::span<const Locale> locales = AvailableLocales();
    return locales.empty() ? none : locales[state.selected];
}

bool Localization::SelectLocale(std::string_view code) {
    const std::span<const Locale> locales = AvailableLocales();
    const auto found = std::ranges::find(locales, code, &Locale::code);
    if (found == locales.end())
        return false;
    const auto index = static_cast<std::size_t>(found - locales.begin());
    // Choosing the current locale again succeeds without raising the revision.
    if (std::exchange(state.selected, index) != index)
        ++state.revision;
    return true;
}

int Localization::Revision() {
    return state.revision;
}

std::string Localization::GetString(std::string_view table, std::string_view key) {
    if (const std::string* text = FindText(table, key))
        return *text;
    // The locale is part of the entry, so a key missing in two locales is reported for both, as in
    // "menu/play/de" and "menu/play/fr".
    const auto [name, isNew] = state.missing.insert(fmt::format("{}/{}/{}", table, key, SelectedLocale().code));
    if (isNew)
        Log::Warning("[Localization] No text for {}", *name);
    return std::string(key);
}

bool Localization::HasString(std::string_view table, std::string_view key) {
    // Unlike GetString, this records and logs nothing.
    return FindText(table, key) != nullptr;
}

std::vector<std::string> Localization::Keys(std::string_view table) {
    std::vector<std::string> keys;
    // Keys come in sorted order and include those without a text in the selected locale.
    for (const auto& [key, translations] : TableNamed(table))
        keys.push_back(key);
    return keys;
}

const std::set<std::string>& Localization::MissingStrings() {
    return state.missing;
}

} // namespace Velmora
