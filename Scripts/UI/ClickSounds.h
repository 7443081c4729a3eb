#pragma once

#include "Scripts/NoxPlayAudio.h"

namespace Velmora {

/// For a button that opens or confirms.
inline void PlayBigClick() {
    NoxPlayAudio::playAudio(Nox_STATICS::GAME_AUDIO::CLICK_BIG, 1, 1);
}

/// For a choice within a screen.
inline void PlaySimpleClick(float volume = 0.5F, float pitch = 1) {
    NoxPlayAudio::playAudio(Nox_STATICS::GAME_AUDIO::CLICK_SIMPLE, volume, pitch);
}

} // namespace Velmora
