/*
 * Shows and hides the small scoreboard and dresses it in the kits of the match. A
 * ShowScoreboardEvent brings it up and a null one takes it away. Flags change at once, but the
 * colour bars wait for their material to load.
 */
#include "Code/UI/MatchThemes/LiveScoreboardPanel.h"

#include "Code/UI/Graphics/TeamLogoMaterial.h"
#include "Platform/Core/Log.h"
#include "Platform/Widgets/Image.h"

namespace Velmora::UI::MatchThemes {

using Events::MatchKitsEvent;
using Events::ShowScoreboardEvent;

namespace {

void ShowFlag(Image& image, const KitEntry& kit) {
    image.sprite = kit.flag;
    // White leaves the sprite's own colours as they are.
    image.color = Colors::White;
}

// The kit and the bar are taken by value, as the coroutine outlasts the call that starts it.
Task<> ShowColors(Ref<Image> bar, std::shared_ptr<KitEntry> kit) {
    auto material = Graphics::TeamLogoMaterial::Current()->GetScoreboardMaterial(kit->Color1, kit->Color2);
    bar->material = co_await material.For(bar);
}

} // namespace

void LiveScoreboardPanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe<ShowScoreboardEvent>(this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::Subscribe<MatchKitsEvent>(this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe<ShowScoreboardEvent>(this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::UnSubscribe<MatchKitsEvent>(this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::ShowScoreboard(const ShowScoreboardEvent* event) {
    if (event)
        Appear();
    else
        Disappear();
}

Task<> LiveScoreboardPanel::MatchKitsUpdate(MatchKitsEvent kits) {
    Log::Info("Matchkitsupdate");
    ShowFlag(*homeTeamFlag, *kits.HomeTeamKit);
    ShowFlag(*awayTeamFlag, *kits.AwayTeamKit);
    // The bars are done in turn: the away bar isn't started until the home bar has its material.
    co_await ShowColors(homeTeamColors, kits.HomeTeamKit).For(this);
    co_await ShowColors(awayTeamColors, kits.AwayTeamKit);
}

} // namespace Velmora::UI::MatchThemes
