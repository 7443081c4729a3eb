#pragma once

#include "Code/MatchEngine/Forward.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

class CanvasGroup;
class Image;
class NoxMatchManager;
class RectTransform;
class Text;

namespace UI::MatchThemes {
class BigScorePanel;
}

/// The pitch from above, between the cards of the user's player and of the opponent who has the ball.
class NoxUIMinimap : public Component {
public:
    Ref<RectTransform> soccerField;
    /// One marker for each slot. Its first child image takes the side's colour.
    std::vector<Ref<Image>> lstHome;
    std::vector<Ref<Image>> lstAway;
    Ref<Image> ball;
    Ref<CanvasGroup> myCanvasGroup;
    /// The two cards, and what is on them.
    Ref<SceneObject> playerLeft;
    Ref<SceneObject> playerRight;
    Ref<Image> flagLeft;
    Ref<Image> flagRight;
    Ref<Text> textNumberLeft;
    Ref<Text> textNumberRight;
    Ref<Text> textNameLeft;
    Ref<Text> textNameRight;
    /// Game seconds for which it has still to stay hidden.
    float hideTime = 1;

    /// From the pitch to an offset from the middle of `soccerField`.
    Vector2 getUIPosition(Vector3 position) const;

private:
    void OnStart() override;
    void OnFrame() override;

    void ColourMarkers();
    void UpdateVisibility(float scoreboardOpacity);
    void PlaceMarkers(std::span<const Ref<Image>> markers, const MatchEngine::GameTeam& team) const;
    void UpdateCards(const MatchEngine::MatchManager& match);
    void ShowCard(bool onTheLeft, const MatchEngine::PlayerBase& player);

    Ref<NoxMatchManager> matchManager;
    Ref<UI::MatchThemes::BigScorePanel> bigScorePanel;
    /// Whom each card shows.
    Ref<const MatchEngine::PlayerBase> shownLeft;
    Ref<const MatchEngine::PlayerBase> shownRight;
    Vector2 soccerFieldIU;
    bool started = false;
    bool hasLookedForScoreboard = false;
    bool hasColouredMarkers = false;
    /// The scoreboard has been fully shown once.
    bool canShow = false;
};

} // namespace Velmora
