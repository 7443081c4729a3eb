/*
 * Puts up the pause screen and freezes the match under it: time scale 0, sound paused, match input
 * suspended. ResumeMatch restores the clock, the sound and the banner, then destroys the screen.
 */
#include "Scripts/UI/NoxUICanvasPause.h"

#include "Ads/NoxAdMob.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Core/Time.h"
#include "Scripts/UI/ClickSounds.h"
#include "Scripts/UI/NoxUIMatchStatistics.h"

namespace Velmora {

void NoxUICanvasPause::Open() {
    const MatchEngine::MatchEngineLoader* loader = MatchEngine::MatchEngineLoader::Current();
    if (loader && loader->isLoaded() && !Scenes::Find<NoxUICanvasPause>())
        Instantiate("Canvas_PAUSE");
}

void NoxUICanvasPause::OnStart() {
    NoxAdMob::Instance().banner->HideAd();
    Time::SetScale(0);
    AudioListener::SetPause(true);
    SuspendMatchInput();
    if (auto* statistics = Object().GetInChildren<NoxUIMatchStatistics>())
        statistics->updateStatistics();
}

void NoxUICanvasPause::ResumeMatch() {
    if (IsClosing())
        return;
    // The speed is 1.5 unless the field is set otherwise, so the match goes on at its own pace and
    // not at 1.
    Time::SetScale(gameDefaultSpeed);
    AudioListener::SetPause(false);
    PlayBigClick();
    NoxAdMob::Instance().banner->ShowAd();
    Object().Destroy();
}

} // namespace Velmora
