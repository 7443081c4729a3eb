#pragma once

#include "Scripts/Nox_STATICS.h"

namespace Velmora::Content {

/// A ground with everything around the match. The match-engine object is put into it later, by its loader.
void BuildStadiumScene(Nox_STATICS::SCENES stadium);

} // namespace Velmora::Content
