#pragma once

#include <array>
#include <string>

#include "Code/Data/Formations.h"
#include "Platform/Core/Task.h"

namespace Velmora {

class Text;
enum class SystemLanguage;

/// The shell's shared vocabulary. The members' names are used as keys, paths and scene names.
class Nox_STATICS {
public:
    enum class SETTINGS_KEYS {
        PLAYER_TEAM,
        OPPONENT_TEAM,
        GAME_VIRGEM,
        LANGUAGE,
        GRAPHICS_QUALITY,
        STADIUM_SELECTED_INDEX,
        STADIUM_SELECTED_CODE,
    };

    enum class SCENES {
        SCENE_MAIN_MENU = 0,
        SCENE_MATCH_START = 1,
        SCENE_MATCH_START_2 = 2,
        SCENE_STADIUM_TRAINING = 20,
        SCENE_STADIUM_1 = 30,
        SCENE_STADIUM_2 = 40,
    };

    /// The stored settings hold a team as its index: its place in this list after NONE.
    enum class TEAMS {
        NONE = 0,
        ARGENTINA = 10,
        AUSTRALIA = 20,
        BELGIUM = 30,
        BRAZIL = 40,
        CAMEROON = 50,
        CANADA = 60,
        CHILE = 70,
        COLOMBIA = 80,
        CROATIA = 90,
        DENMARK = 100,
        ECUADOR = 110,
        ENGLAND = 120,
        FRANCE = 130,
        GERMANY = 140,
        GHANA = 150,
        IRAN = 160,
        ITALY = 170,
        JAPAN = 180,
        JORDAN = 190,
        MEXICO = 200,
        MOROCCO = 210,
        NETHERLANDS = 220,
        NEW_ZEALAND = 230,
        NIGERIA = 240,
        PARAGUAY = 250,
        PERU = 260,
        POLAND = 270,
        PORTUGAL = 280,
        QATAR = 290,
        SAUDI_ARABIA = 300,
        SENEGAL = 310,
        SOUTH_KOREA = 320,
        SPAIN = 330,
        SWEDEN = 340,
        SWITZERLAND = 350,
        TURKEY = 360,
        URUGUAY = 370,
        USA = 380,
        UZBEKISTAN = 390,
    };

    enum class LANGUAGES {
        ENGLISH,
        PORTUGUESE,
        SPANISH,
        FRENCH,
        GERMAN,
        ITALIAN,
        INDIAN,
        RUSSIAN,
        CHINESE,
        JAPANESE,
        ARABIC,
    };

    enum class GAME_AUDIO {
        CLICK_BIG = 0,
        CLICK_SIMPLE = 1,
        JUDGE_WHISTLE_SHORT = 200,
        JUDGE_WHISTLE_LAST = 210,
        JUDGE_WHISTLE_LONG = 220,
        PLAYER_PlayerChipShoot = 300,
        PLAYER_PlayerControlBall = 310,
        PLAYER_PlayerCross = 320,
        PLAYER_PlayerPass = 330,
        PLAYER_PlayerDisbalanced = 340,
        PLAYER_PlayerShoot = 350,
        PLAYER_PlayerSlideTackle = 360,
        PLAYER_PlayerTackled = 370,
    };

    enum class PLAYER_PART {
        SKIN = 0,
        UNIFORME_SHIRT = 10,
        UNIFORME_SHORTS = 20,
        UNIFORME_SOCKS = 30,
        UNIFORME_SHOES = 40,
        UNIFORME_GLOVES = 50,
        UNIFORME_LOGO = 1000,
        NUMBER_LEFT = 10000,
        NUMBER_RIGHT = 10010,
    };

    static constexpr int TeamCount = 39;
    static constexpr int LanguageCount = 11;
    static constexpr TEAMS DefaultPlayerTeam = TEAMS::BRAZIL;
    static constexpr TEAMS DefaultOpponentTeam = TEAMS::ARGENTINA;
    static constexpr SCENES DefaultStadium = SCENES::SCENE_STADIUM_1;
    /// The time scale at which a match is played.
    static constexpr float MatchTimeScale = 1.5F;
    static constexpr std::string_view LabelTable = "Labels_All";

    /// Every formation, in the order of the enumeration.
    static const std::array<Formations, FormationCount> formations;
    static inline LANGUAGES selectedLanguage = LANGUAGES::ENGLISH;

    /// -1 gives NONE, and any other index outside the list gives USA.
    static TEAMS getTeamByIndex(int index);
    /// NONE gives -1, and a value that is no member gives 0.
    static int getTeamIndex(TEAMS team);
    /// "SAUDI ARABIA": the display name and the string table's key.
    static std::string getTeamName(TEAMS team);
    /// "4 - 2 - 3 - 1 - A".
    static std::string getGoodFormationName(Formations formation);

    /// The user's stored choices. One that is absent, out of range or of the wrong type reads as its default.
    static TEAMS StoredPlayerTeam();
    static TEAMS StoredOpponentTeam();
    static SCENES StoredStadium();

    static std::string GetLocaleCode(LANGUAGES language);
    static LANGUAGES GetEnumFromLocaleCode(std::string_view code);
    static std::string ConvertSystemLanguageToIso(SystemLanguage systemLanguage);
    /// Selects the stored language or, on the first run, the system's.
    static void SetLanguage();
    /// A label in the selected language.
    static std::string Translate(std::string_view entryName);
    /// Shows a label's translation in the text widget, if there is one.
    static void updateLocalization(Text* text, std::string_view entryName);

    /// Replaces the loaded scene, and gives the name of the one that is then active.
    static Task<std::string> changeScene(SCENES scene);
};

template <>
inline constexpr int enumLimit<Nox_STATICS::TEAMS> = ToInt(Nox_STATICS::TEAMS::UZBEKISTAN);
template <>
inline constexpr int enumLimit<Nox_STATICS::GAME_AUDIO> = ToInt(Nox_STATICS::GAME_AUDIO::PLAYER_PlayerTackled);

} // namespace Velmora
