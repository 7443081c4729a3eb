#pragma once

#include <utility>

#include "Platform/Core/Time.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {

/// Blends the widget on its object round a list of colours. It goes on while the game is paused.
template <class Widget>
class ColorCycle : public Component {
public:
    std::vector<Color> lstColors;
    float speed = 1; ///< Colours a second.

private:
    void OnCreate() override {
        widget = Object().template Get<Widget>();
        if (widget && !lstColors.empty())
            widget->color = lstColors.front();
    }

    void OnFrame() override {
        if (lstColors.size() < 2 || !widget)
            return;
        t += Time::UnscaledDelta() * speed;
        widget->color = Lerp(lstColors[currentIndex], lstColors[nextIndex], t);
        if (t >= 1) {
            t = 0;
            currentIndex = std::exchange(nextIndex, (nextIndex + 1) % lstColors.size());
        }
    }

    Ref<Widget> widget;
    std::size_t currentIndex = 0;
    std::size_t nextIndex = 1;
    float t = 0;
};

class NoxUISwapBetweenTwoCollors : public ColorCycle<Image> {};
class NoxUITextSwapBetweenColors : public ColorCycle<Text> {};

} // namespace Velmora
