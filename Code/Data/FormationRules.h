#pragma once

#include "Code/Data/Formations.h"
#include "Code/Data/TeamFormation.h"

namespace Velmora::Data {

class FormationRules {
public:
    /// Throws `std::logic_error` for a value that is not one of the eighteen formations.
    static const TeamFormation& GetTeamFormation(Formations formation);
    static Formations GetRandomFormation();
};

} // namespace Velmora::Data

namespace Velmora {
using Data::FormationRules;
} // namespace Velmora
