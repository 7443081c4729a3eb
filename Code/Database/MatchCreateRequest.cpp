/*
 * Prepares both sides of a match as clones, so that numbering the players leaves the records
 * passed in untouched.
 */
#include "Code/Database/MatchCreateRequest.h"

#include "Code/Data/TeamFormation.h"

namespace Shared::Responses {

using namespace Velmora;

MatchCreateRequest::MatchCreateRequest(const TeamEntry& homeTeam, const TeamEntry& awayTeam)
    : homeTeam(homeTeam.Clone()), awayTeam(awayTeam.Clone()) {
    for (int slot = 0; slot < SquadSize; ++slot) {
        // `this->` is needed to reach the clone, since the plain name is the constant parameter.
        this->homeTeam->Players.at(slot)->id = slot;
        // Continues after the home side: away slot 3 becomes id 14.
        this->awayTeam->Players.at(slot)->id = SquadSize + slot;
    }
}

} // namespace Shared::Responses
