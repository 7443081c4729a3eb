#pragma once

#include "Scripts/UI/NoxUIMainCanvas.h"

namespace Velmora {

class Text;

/// The in-match bar: the camera switch and the pause button.
class NoxUICanvasGame : public NoxUIMainCanvas {
public:
    std::vector<std::string> cameraTypes{"Broadcast", "Stadium", "Tele", "StadiumHigh"};
    int indexCamera = 0;
    Ref<Text> cameraName;

    void changeCamera();
    void nextCamera();
    void pauseGame();

    /// C or the right shoulder changes the camera, and a pad's select button pauses.
    void CustomUpdate() override;
    void CustomResume() override {}

private:
    void OnStart() override;
    void FollowCameraSystem();

    std::string seenCameraType;
};

} // namespace Velmora
