#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Base of the shell's screens: a per-frame hook, and a resume action that Escape triggers on the foremost one.
class NoxUIMainCanvas : public Component {
public:
    virtual void CustomUpdate() = 0;
    virtual void CustomResume() = 0;

    /// Opens the configuration screen.
    void onConfigPressed();
    /// Abandons the match, if there is one.
    void backToMainMenu();

protected:
    void OnFrame() override;
    void OnDisable() override;

    /// For a screen over a match: the keys and buttons that work it do not also steer a footballer, until it goes.
    void SuspendMatchInput();
    /// True once it has been resumed or left. It lasts to the end of the frame, but must not act twice.
    bool IsClosing() const { return isLeaving || Object().IsBeingDestroyed(); }

private:
    bool holdsMatchInput = false;
    bool isLeaving = false;
};

} // namespace Velmora
