/*
 * Declares an event panel tied to MatchPauseEvent, with one selector and one text for each of its
 * two settings, quality and camera. The setting names, default values and camera names are
 * compile-time constants of the class, while the private overrides hook into the base panel's life
 * cycle.
 */
#pragma once

#include <array>

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/UI/Panels/EventPanel.h"
#include "Code/UI/Utilities/Selector.h"

namespace Velmora {
// Named but not defined here, so a source file that uses the members of Text has to include its
// widget header.
class Text;
}

namespace Velmora::MatchEngine::UI {

/// Picks the graphics quality and the camera, or leaves the match. Closing it in any way resumes the match.
class MatchPausePanel : public Velmora::UI::EventPanel<MatchPauseEvent> {
public:
    static constexpr std::string_view SETTING_QUALITY = "SETTING_QUALITY";
    static constexpr std::string_view SETTING_CAMERA = "SETTING_CAMERA";
    static constexpr int DEFAULT_QUALIY = 1;
    static constexpr int DEFAULT_CAMERA = 1;
    // The element count is deduced from the list, so a name added here changes the array's size by
    // itself.
    static constexpr std::array cameraTypes{"Broadcast", "Stadium", "Tele", "StadiumHigh"};

    Ref<Velmora::UI::Selector> qualitySelector;
    Ref<Velmora::UI::Selector> matchCameraSelector;
    Ref<Text> qualityText;
    Ref<Text> cameraText;

    static Task<> LeaveMatch();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnAppearing() override;
    void OnDisappearing() override;
    void OnEventCalled(const MatchPauseEvent* eventObject) override;

    static int LastChosenQuality();
    void ShowWhatIsInForce();
    void SetQuality(int level);
    Task<> SetCamera(int index);
};

} // namespace Velmora::MatchEngine::UI
