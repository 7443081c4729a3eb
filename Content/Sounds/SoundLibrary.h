#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Audio/AudioClip.h"

namespace Velmora::Content::Sounds {

/// Registers every take of every sound as the clip "Sounds/<name>/<take>". A take is the same in every run.
void RegisterClips();

std::vector<std::string_view> SoundNames();
/// The paths of a sound's takes.
std::vector<std::string> TakePaths(std::string_view name);
std::vector<AudioClipPtr> Takes(std::string_view name);
/// Has the device start on the samples of everything that is heard during a match.
void PreloadMatchSounds();

} // namespace Velmora::Content::Sounds
