#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Services/HostSystem.h"
#include "Platform/Widgets/PointerEvents.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {

/// Opens the web page of a link that is clicked. The text must be a raycast target.
class TextHyperLinks : public Component, public IPointerClickHandler {
public:
    /// The text on the same object when left empty.
    Ref<Text> textMessage;

    void OnPointerClick(const PointerEvent& event) override {
        const std::optional<std::string> link = textMessage->LinkAt(event.position);
        if (!link || link->empty())
            return;
        Log::Info("Open link {}", *link);
        HostSystem::OpenUrl(*link);
    }

private:
    void OnCreate() override {
        if (!textMessage)
            textMessage = Object().Get<Text>();
    }
};

} // namespace Velmora
