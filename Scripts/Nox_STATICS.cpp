/*
 * Translates between the game's enums and the forms in which they are stored, shown or loaded:
 * indices, readable names, locale codes and scene names. Reads of stored teams and stadiums pass
 * through range or name checks that end in a default. SetLanguage ties the language parts
 * together: it selects a locale, stores the accepted code and derives selectedLanguage from the
 * result.
 */
#include "Scripts/Nox_STATICS.h"

#include "Platform/Core/ResetHook.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/HostSystem.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/StoredSettings.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {
namespace {

using TEAMS = Nox_STATICS::TEAMS;
using SCENES = Nox_STATICS::SCENES;
using LANGUAGES = Nox_STATICS::LANGUAGES;
using enum Nox_STATICS::SETTINGS_KEYS;

/// In the order of LANGUAGES.
constexpr std::array<std::string_view, Nox_STATICS::LanguageCount> LocaleCodes{"en", "pt", "es", "fr", "de", "it",
                                                                               "hi", "ru", "zh", "ja", "ar"};
constexpr std::size_t LocaleCodeLength = 2;

const ResetHook reset{[] { Nox_STATICS::selectedLanguage = LANGUAGES::ENGLISH; }};

/// The non-empty parts of a name, between its underscores, joined anew.
std::string JoinParts(std::string_view name, std::string_view separator) {
    // Leading underscores add nothing because the result is still empty: "_4_3_3" with " - " gives
    // "4 - 3 - 3".
    std::string joined;
    for (const char letter : name)
        if (letter != '_')
            joined += letter;
        else if (!joined.empty())
            joined += separator;
    return joined;
}

TEAMS StoredTeam(Nox_STATICS::SETTINGS_KEYS key, TEAMS fallback) {
    // The setting holds a team's index, not its enum value, so the fallback is turned into an
    // index too.
    return Nox_STATICS::getTeamByIndex(
        StoredSettings::GetIndex(EnumName(key), Nox_STATICS::TeamCount, Nox_STATICS::getTeamIndex(fallback)));
}

bool SelectAndStore(const std::string& code) {
    // Stored only once the locale has been accepted, so a refused code does not overwrite the
    // earlier choice.
    if (!Localization::SelectLocale(code))
        return false;
    StoredSettings::SetString(EnumName(LANGUAGE), code);
    return true;
}

} // namespace

// Filled at compile time, so it is ready before any run-time initialiser. The casts need the
// formations to be numbered from 0 without gaps.
constinit const std::array<Formations, FormationCount> Nox_STATICS::formations = [] {
    std::array<Formations, FormationCount> all{};
    for (int index = 0; index < FormationCount; ++index)
        all[index] = static_cast<Formations>(index);
    return all;
}();

TEAMS Nox_STATICS::getTeamByIndex(int index) {
    // Indices are one less than the position in the enum: -1 is the first member and 0 the second.
    // Anything outside -1 to TeamCount - 1 gives USA.
    return index >= -1 && index < TeamCount ? EnumMembers<TEAMS>()[index + 1].value : TEAMS::USA;
}

int Nox_STATICS::getTeamIndex(TEAMS team) {
    const auto teams = EnumMembers<TEAMS>();
    const auto found = std::ranges::find(teams, team, &EnumMember<TEAMS>::value);
    // The inverse of getTeamByIndex; a value that is no member gives 0, and not -1, which stands
    // for the first member.
    return found == teams.end() ? 0 : static_cast<int>(found - teams.begin()) - 1;
}

std::string Nox_STATICS::getTeamName(TEAMS team) {
    return JoinParts(ToString(team), " ");
}

std::string Nox_STATICS::getGoodFormationName(Formations formation) {
    return JoinParts(ToString(formation), " - ");
}

TEAMS Nox_STATICS::StoredPlayerTeam() {
    return StoredTeam(PLAYER_TEAM, DefaultPlayerTeam);
}

TEAMS Nox_STATICS::StoredOpponentTeam() {
    return StoredTeam(OPPONENT_TEAM, DefaultOpponentTeam);
}

SCENES Nox_STATICS::StoredStadium() {
    const auto scene =
        static_cast<SCENES>(StoredSettings::GetInt(EnumName(STADIUM_SELECTED_CODE), ToInt(DefaultStadium)));
    // The stored number may be anything. The comparison rejects scenes numbered below the first
    // stadium, and the name test rejects numbers that match no scene.
    const bool isStadium = scene >= SCENES::SCENE_STADIUM_TRAINING && !EnumName(scene).empty();
    return isStadium ? scene : DefaultStadium;
}

std::string Nox_STATICS::GetLocaleCode(LANGUAGES language) {
    // The enum's value is the index into the table, so the two must keep the same order; a value
    // without a name gives "en".
    return std::string(LocaleCodes[EnumName(language).empty() ? 0 : ToInt(language)]);
}

LANGUAGES Nox_STATICS::GetEnumFromLocaleCode(std::string_view code) {
    // Only an exact match counts: "pt" gives the second language, while "pt-BR" falls back to
    // English.
    const auto found = std::ranges::find(LocaleCodes, code);
    return found == LocaleCodes.end() ? LANGUAGES::ENGLISH : static_cast<LANGUAGES>(found - LocaleCodes.begin());
}

std::string Nox_STATICS::ConvertSystemLanguageToIso(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
    case SystemLanguage::Arabic: return "ar";
    case SystemLanguage::French: return "fr";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Italian: return "it";
    case SystemLanguage::Japanese: return "ja";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::Russian: return "ru";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::ChineseSimplified: return "zh";
    case SystemLanguage::Hindi: return "hi";
    default: return "en";
    }
}

void Nox_STATICS::SetLanguage() {
    const std::string stored = StoredSettings::GetString(EnumName(LANGUAGE));
    const std::span<const Locale> locales = Localization::AvailableLocales();
    // A shorter text counts as no choice. A stored code that is refused does not lead on to the
    // system's language; the selected locale then stays as it was.
    if (stored.size() >= LocaleCodeLength)
        SelectAndStore(stored);
    else if (!SelectAndStore(ConvertSystemLanguageToIso(HostSystem::Language())) && !locales.empty())
        SelectAndStore(locales.front().code);
    // Read back from the locale actually selected, since the attempts above may have failed.
    selectedLanguage = GetEnumFromLocaleCode(Localization::SelectedLocale().code);
}

std::string Nox_STATICS::Translate(std::string_view entryName) {
    return Localization::GetString(LabelTable, entryName);
}

void Nox_STATICS::updateLocalization(Text* text, std::string_view entryName) {
    if (text)
        text->Bind(std::string(entryName), LabelTable);
}

Task<std::string> Nox_STATICS::changeScene(SCENES scene) {
    // The enumerator's name serves as the scene's name, so renaming one requires renaming the
    // other.
    return Scenes::Load(ToString(scene));
}

} // namespace Velmora
