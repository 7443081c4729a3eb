#pragma once

namespace Velmora {
class SceneObject;
}

// Each Add function builds its panels below an interface set. Each Register function makes their rows loadable.
namespace Velmora::Content {

// SystemPanels.cpp
void AddLoadingPanel(SceneObject& set);
void AddLogoLoadingScreen(SceneObject& set);
void AddMatchLoadingScreen(SceneObject& set);
void AddErrorPanel(SceneObject& set);

// EngineMenu.cpp
void AddMainMenuPanel(SceneObject& set);

// PreMatch.cpp
void RegisterPreMatchParts();
void AddUpcomingMatchPanel(SceneObject& set);

// BroadcastCorner.cpp: the live scoreboard, with the tactic indicators and the live statistics below it.
void AddBroadcastCorner(SceneObject& set);

// BigScoreboard.cpp
void RegisterScorerRow();
void AddBigScorePanel(SceneObject& set);

// MatchDialogs.cpp
void AddPausePanel(SceneObject& set);
void AddStatisticsPanel(SceneObject& set);

} // namespace Velmora::Content
