#pragma once

#include "Code/Loaders/SingleAddressableLoader.h"
#include "Code/MatchEngine/Forward.h"
#include "Code/UI/MatchThemes/MatchEvents/UpcomingMatchEvent.h"
#include "Code/Utilities/SceneObjectSingleton.h"

namespace Velmora::MatchEngine {

/// The road into a match and out of it: interface sets, stadium, match-engine object, lighting and ball.
class MatchEngineLoader : public SceneObjectSingleton<MatchEngineLoader> {
public:
    /// Swaps the menus for the match interface and announces the match.
    static Task<> CreateMatch(MatchCreateRequest request);
    /// Loads everything and lines the sides up. A true kit flag dresses that side in its away kit.
    /// It is ignored while another start runs. A failure is logged and leaves no match loaded.
    Task<> StartMatchEngine(UpcomingMatchEvent matchEvent, bool homeKit, bool awayKit);
    Task<> UnloadMatch();

    bool isLoading() const { return m_isLoading; }
    bool isLoaded() const { return m_isLoaded; }

    /// The match-engine object: manager, sides, goals and ball.
    SingleAddressableLoader loader;

private:
    Task<> LoadMatch(std::shared_ptr<MatchDetails> details);
    Task<> AbandonStart();
    Task<> ReturnToMenus();

    bool m_isLoading = false;
    bool m_isLoaded = false;
};

} // namespace Velmora::MatchEngine
