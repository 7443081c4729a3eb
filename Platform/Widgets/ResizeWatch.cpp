#include "Platform/Widgets/ResizeWatch.h"

#include <optional>

#include "Platform/Core/ResetHook.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"

namespace Velmora {
namespace {

constexpr float SecondsToRest = 0.25F;

std::optional<Vector2> paintedSize;
float restsAt = 0;

const ResetHook reset{[] {
    paintedSize.reset();
    restsAt = 0;
}};

} // namespace

void ResizeWatch::Observe() {
    if (paintedSize && *paintedSize != Screen::Size())
        restsAt = Time::UnscaledNow() + SecondsToRest;
    paintedSize = Screen::Size();
}

bool ResizeWatch::IsResizing() {
    return Time::UnscaledNow() < restsAt;
}

} // namespace Velmora
