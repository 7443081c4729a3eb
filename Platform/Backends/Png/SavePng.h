#pragma once

#include <filesystem>

#include "Platform/Rendering/Bitmap.h"

namespace Velmora {

/// Makes the file's folder if need be. Throws when it cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

} // namespace Velmora
