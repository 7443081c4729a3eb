/*
 * Reads a national team from its data, dresses it and makes the clones that matches play with.
 * Resource paths for flag, crest and kit textures are built from the team's enum value and not
 * stored in the data. A player's index in the list is his squad slot, so reading and cloning both
 * keep the order. Each player holds a plain pointer back to his team, which both steps have to
 * set.
 */
#include "Code/Database/TeamEntry.h"

#include "Code/Data/TeamFormation.h"
#include "Platform/Core/DataNode.h"
#include "Platform/Core/Resources.h"
#include "Platform/Rendering/Texture.h"

namespace Velmora::Database {
namespace {

std::shared_ptr<KitEntry> ReadKit(const DataNode& data, Nox_STATICS::TEAMS team) {
    auto kit = std::make_shared<KitEntry>();
    data.Require("pattern", kit->design.pattern);
    data.Require("shirt", kit->design.shirt);
    data.Require("second", kit->design.second);
    data.Require("shorts", kit->design.shorts);
    data.Require("socks", kit->design.socks);
    data.Require("keeper", kit->design.keeper);
    data.Require("number", kit->NumberColor);
    // The shirt colour serves as main and first colour; only the number's colour comes from a key
    // of its own.
    kit->mainColor = kit->Color1 = kit->design.shirt;
    kit->Color2 = kit->design.second;
    kit->flag.path = fmt::format("Flags/{}", team);
    return kit;
}

std::shared_ptr<LogoEntry> ReadLogo(const DataNode& data, Nox_STATICS::TEAMS team) {
    auto logo = std::make_shared<LogoEntry>();
    data.Require("TeamLogoColor1", logo->TeamLogoColor1);
    data.Require("TeamLogoColor2", logo->TeamLogoColor2);
    logo->teamLogo.path = fmt::format("Crests/{}", team);
    logo->TeamLogoMaterial.path = fmt::format("CrestMasks/{}", team);
    return logo;
}

} // namespace

std::string TeamEntry::KitTexturePath(Nox_STATICS::TEAMS team, bool awayKit, bool keeper) {
    return fmt::format("ALL_{}{}{}", team, awayKit ? "_AWAY" : "", keeper ? "_GK" : "");
}

// Replaces the pointers of this record only, so a clone can change its kit without affecting the
// record it came from.
void TeamEntry::WearKit(bool awayKit) {
    teamPlayerTexture = Resources::Load<Texture>(KitTexturePath(team, awayKit, false));
    teamGoalKeeperTexture = Resources::Load<Texture>(KitTexturePath(team, awayKit, true));
}

int TeamEntry::Overall() const {
    int sum = 0;
    for (const auto& player : Players)
        sum += player->Overall();
    // Divides as a float to keep the fraction for rounding: a sum of 923 gives 83.9 and so 84,
    // where integer division would give 83. The divisor is the squad size, not the length of the
    // list.
    return RoundToInt(static_cast<float>(sum) / SquadSize);
}

// Fields are copied one by one because the copy constructor is deleted, so a new field reaches the
// clone only if it is added here.
std::shared_ptr<TeamEntry> TeamEntry::Clone() const {
    auto clone = std::make_shared<TeamEntry>();
    clone->TeamName = TeamName;
    clone->teamRating = teamRating;
    clone->team = team;
    clone->teamPlayerTexture = teamPlayerTexture;
    clone->teamGoalKeeperTexture = teamGoalKeeperTexture;
    clone->TeamLogo = TeamLogo;
    clone->HomeKit = HomeKit;
    clone->AwayKit = AwayKit;
    clone->Formation = Formation;
    for (const auto& player : Players)
        clone->Players.push_back(player->Clone(clone.get()));
    return clone;
}

void TeamEntry::Read(const DataNode& data) {
    data.Require("TeamName", TeamName);
    // Must come before the logo and the kits, whose paths are built from it.
    data.Require("team", team);
    data.Require("teamRating", teamRating);
    data.Require("Formation", Formation);
    // `ParametersCount` is an enumerator but has no row in the formation table, so it is refused
    // here instead of throwing later, when a position is looked up.
    if (Formation == Formations::ParametersCount)
        data["Formation"].Fail("is not a formation");
    TeamLogo = ReadLogo(data["TeamLogo"], team);
    HomeKit = ReadKit(data["HomeKit"], team);
    // A record without an away kit wears its home kit in either case.
    AwayKit = data.Has("AwayKit") ? ReadKit(data["AwayKit"], team) : HomeKit;
    // Appends to the list, so a record is meant to be read once, while it is still empty.
    for (const DataNode& item : data["Players"].Items(SquadSize)) {
        Players.push_back(std::make_shared<PlayerEntry>(item.As<PlayerEntry>()));
        // The player's position lookup goes through this pointer, so the team has to outlive any
        // use of it.
        Players.back()->team = this;
    }
}

} // namespace Velmora::Database
