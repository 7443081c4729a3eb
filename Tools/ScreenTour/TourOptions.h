#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "Platform/Rendering/Quality.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Tools {

/// Spelt as on the command line. `keyboard` comes with a mouse.
enum class TourDevice { keyboard, gamepad, touch };

struct TourOptions {
    std::filesystem::path out;
    int width = 1280;
    int height = 720;
    TourDevice device = TourDevice::keyboard;
    std::string language = "en";
    int quality = Quality::DefaultLevel;
    int stadium = ToInt(Nox_STATICS::DefaultStadium);
    std::uint64_t seed = 1;
    /// Unscaled seconds of random input after the tour.
    float monkey = 0;
    bool declineAdverts = false;
};

} // namespace Velmora::Tools
