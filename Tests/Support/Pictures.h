#pragma once

#include "Platform/Backends/Png/SavePng.h"
#include "Platform/Backends/Sdl/DesktopPlatform.h"
#include "Platform/Rendering/RenderDevice.h"

namespace Velmora::Testing {

/// Lets the runtime draw offscreen, but only when a picture is taken, so that the frames between stay fast.
inline void EnablePictures(Runtime& runtime, int width = 1280, int height = 720) {
    InstallOffscreenWindow(runtime, width, height);
    runtime.drawing = false;
}

/// The frame as it stands: every camera, then the canvases.
inline Bitmap TakePicture() {
    return Runtime::Get<RenderDevice>().Capture();
}

inline void SavePicture(const std::filesystem::path& file) {
    SavePng(TakePicture(), file);
}

} // namespace Velmora::Testing
