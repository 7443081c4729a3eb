#include "Scripts/NoxPlayAudio.h"

namespace Velmora {

void NoxPlayAudio::playAudio(Nox_STATICS::GAME_AUDIO, float, float) {}

} // namespace Velmora
