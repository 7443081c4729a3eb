/*
 * Works the interface as a user would: it finds where a node lies on the screen, pushes device
 * events there and steps the runtime so that they take effect. Click, ClickAt, MoveTo and Tap
 * build on one another.
 */
#pragma once

#include "Content/Content.h"
#include "Content/Interface/Kit.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Platform/Core/Screen.h"
#include "Platform/Input/Devices.h"
#include "Platform/Widgets/EventSystem.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {

/// The headless platform and the real content on a screen of 1920 x 1080, worked through device events.
class InterfaceFixture : public RuntimeFixture {
protected:
    InterfaceFixture() {
        InstallHeadlessPlatform(runtime);
        Content::RegisterAll();
        Screen::Resize(1920, 1080);
    }

    // Worked out at the time of the call, so a node that has moved since needs a new call.
    static Vector2 CenterOf(Content::Ui::Node node) { return PlacementOf(node.object).ScreenBounds().Center(); }

    void MoveTo(Vector2 point, Device pointer = Device::Mouse()) {
        Devices::Push({pointer, Control::Position, point});
        RunFrames(1);
    }

    void ClickAt(Vector2 point, Device pointer = Device::Mouse()) {
        // The move gets a frame of its own, so the press meets a pointer that already stands
        // there.
        MoveTo(point, pointer);
        Tap(Control::Press, pointer);
    }

    void Click(Content::Ui::Node node, Device pointer = Device::Mouse()) { ClickAt(CenterOf(node), pointer); }

    void Tap(Control control, Device device = Device::Keyboard()) {
        Devices::Tap(device, control);
        RunFrames(2);
    }

    /// The name of the object that has the focus.
    static std::string Focused() {
        // With nothing selected the result is empty, just as for a selected object without a name.
        const Selectable* selected = EventSystem::Current().Selected();
        return selected ? selected->Object().name : "";
    }
};

} // namespace Velmora::Testing
