/*
 * Shows an interstitial and refreshes the statistics while match input is suspended. ResumeMatch
 * tells the match manager that half-time is over, brings the banner back and destroys the screen.
 */
#include "Scripts/UI/NoxUICanvasHalfTime.h"

#include "Ads/NoxAdMob.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/UI/ClickSounds.h"
#include "Scripts/UI/NoxUIMatchStatistics.h"

namespace Velmora {

void NoxUICanvasHalfTime::OnStart() {
    NoxAdMob::Instance().banner->HideAd();
    NoxAdMob::Instance().interstitial->ShowAd();
    SuspendMatchInput();
    if (auto* statistics = Object().GetInChildren<NoxUIMatchStatistics>())
        statistics->updateStatistics();
}

void NoxUICanvasHalfTime::ResumeMatch() {
    // A repeated press while the screen is closing must not call backFromHalfTime again.
    if (IsClosing())
        return;
    if (auto* shell = Scenes::Find<NoxMatchManager>())
        shell->backFromHalfTime();
    Log::Info("Match resumed from half-time.");
    PlayBigClick();
    NoxAdMob::Instance().banner->ShowAd();
    Object().Destroy();
}

} // namespace Velmora
