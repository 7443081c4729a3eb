#include "Content/Content.h"

#include "Content/Footballer/FootballerModel.h"
#include "Content/Match/PlayerBody.h"

namespace Velmora::Content {

void RegisterAll() {
    RegisterFootballer();
    RegisterPlayerBody();
}

} // namespace Velmora::Content
