/*
 * Hides the banner and suspends match input when the result appears; leaving shows an interstitial
 * and returns to the main menu.
 */
#include "Scripts/UI/NoxUICanvasGameFinished.h"

#include "Ads/NoxAdMob.h"

namespace Velmora {

void NoxUICanvasGameFinished::OnStart() {
    NoxAdMob::Instance().banner->HideAd();
    SuspendMatchInput();
}

void NoxUICanvasGameFinished::CustomResume() {
    if (IsClosing())
        return;
    NoxAdMob::Instance().interstitial->ShowAd();
    backToMainMenu();
}

} // namespace Velmora
