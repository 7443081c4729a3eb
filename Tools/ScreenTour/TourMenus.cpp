/*
 * Goes through the menus as a new player would, from the launch and the consent form to the choice
 * of a stadium, and leaves the picker open for the kick-off. Each step presses buttons by name,
 * takes a picture once the screen has settled and, for most choices, checks that the game has
 * stored or applied them.
 */
#include "Tools/ScreenTour/Tour.h"

#include "Platform/Backends/Headless/HeadlessHost.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/StoredSettings.h"
#include "Scripts/UI/NoxUICanvasMainMenu.h"
#include "Scripts/UI/NoxUISelectStadium.h"
#include "Scripts/UI/NoxUITeamSelectionList.h"

namespace Velmora::Tools {
namespace {

using enum Nox_STATICS::TEAMS;

/// Both lie out of sight in their lists, so that the tour has to scroll.
constexpr Nox_STATICS::TEAMS OwnTeam = NETHERLANDS;
constexpr Nox_STATICS::TEAMS Opponents = FRANCE;
constexpr Formations OwnFormation = Formations::_3_4_3;

// Null until the menu is in the scene. Launch waits for it, and the later steps rely on that.
NoxUICanvasMainMenu* Menu() {
    return Scenes::Find<NoxUICanvasMainMenu>();
}

} // namespace

void Tour::Launch() {
    // The consent form comes before any choice, in the system's language.
    stage.runtime.Install<HostSystem, HeadlessHost>().language = SystemLanguageOf(options.language, "CN");
    stage.RunFrame();
    Picture("title");
    stage.Await("the menu", [] { return Menu() != nullptr; });
    DrawFrame();
    // Counts from the creation of the tour and from unscaled time 0, less the time taken to save
    // the title picture, which a player would not wait for.
    report.startMs = MillisecondsWaited(launched, 0) - msSpentOnPictures;
}

void Tour::GiveConsent() {
    SettledPicture("consent");
    hands.Press(options.declineAdverts ? "Decline" : "Accept");
}

void Tour::ChooseLanguage() {
    // Another language is chosen first, so that the wanted one is a real change even if it was
    // already selected: "en" goes by way of FRENCH, the others by way of ENGLISH.
    hands.Press(options.language == "en" ? "FRENCH" : "ENGLISH");
    hands.Press(EnumName(Nox_STATICS::GetEnumFromLocaleCode(options.language)));
    SettledPicture("language");
    Expect(Localization::SelectedLocale().code == options.language, "the language is selected");
    hands.Press("OK");
    SettledPicture("start");
}

void Tour::Configure() {
    hands.Press("Settings");
    // The option is an index into the levels and must lie within them.
    hands.Press(Quality::Levels()[options.quality].name);
    SettledPicture("configuration");
    hands.Press("OK");
}

void Tour::ChooseTeams() {
    hands.Press("Start");
    // Both lists offer teams by the same names, so each press is confined to its own list.
    hands.Press(EnumName(OwnTeam), &Menu()->teamSelectionListPlayer->Object());
    hands.Press(EnumName(Opponents), &Menu()->teamSelectionListOpponent->Object());
    hands.Press("Tactic");
    SettledPicture("teams");
    Expect(Nox_STATICS::StoredPlayerTeam() == OwnTeam && Nox_STATICS::StoredOpponentTeam() == Opponents,
           "both teams are stored");
}

void Tour::ChooseFormation() {
    hands.Press("Formation");
    hands.Press(EnumName(OwnFormation));
    SettledPicture("formation");
    hands.Press("Confirm");
    Expect(StoredSettings::GetString("PLAYER_FORMATION") == EnumName(OwnFormation), "the formation is stored");
}

void Tour::ChooseStadium() {
    hands.Press("Play");
    stage.Await("the stadium picker", [] { return Hands::Find("Kick Off") != nullptr; });
    const std::size_t stadiums = Scenes::Find<NoxUISelectStadium>()->lstStadiums.size();
    // With 5 stadiums there are at most 4 presses, enough to see each once. If the wanted one
    // never turns up the loop still ends, and KickOff finds the mismatch.
    for (std::size_t seen = 1; seen < stadiums && ToInt(Nox_STATICS::StoredStadium()) != options.stadium; ++seen)
        hands.Press("Right");
    SettledPicture("stadium");
}

} // namespace Velmora::Tools
