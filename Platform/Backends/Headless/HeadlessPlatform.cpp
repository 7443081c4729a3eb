/*
 * Equips a runtime for running without a window. Text, SVG pictures and physics still get their
 * full Pango, Rsvg and Bullet backends, while the host is one that merely notes requests.
 */
#include "Platform/Backends/Headless/HeadlessPlatform.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Backends/Bullet/BulletPhysics.h"
#include "Platform/Backends/Headless/HeadlessHost.h"
#include "Platform/Backends/Pango/PangoRasterizer.h"
#include "Platform/Backends/Svg/RsvgRasterizer.h"
#include "Platform/Input/Devices.h"
#include "Platform/Scene/Runtime.h"
#include "Platform/Widgets/EventSystem.h"

namespace Velmora {

void InstallHeadlessPlatform(Runtime& runtime) {
    runtime.Install<Devices>();
    runtime.Install<EventSystem>();
    runtime.Install<TextRasterizer, PangoRasterizer>();
    runtime.Install<SvgRasterizer, RsvgRasterizer>();
    runtime.Install<HostSystem, HeadlessHost>();
    runtime.Install<AnimationSystem>();
    runtime.Install<Physics, BulletPhysics>();
    // The plain AudioSystem and not one of the OpenAL classes, so no device is opened.
    runtime.Install<AudioSystem>();
}

} // namespace Velmora
