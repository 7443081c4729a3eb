#pragma once

#include <filesystem>

#include "Platform/Services/SettingsStore.h"

namespace Velmora {

/// Keeps the settings in one JSON file, which is only ever replaced whole.
class FileSettingsStore : public SettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file) : file(std::move(file)) {}

    /// A damaged file is set aside, with one warning, and reads as empty.
    SettingValues Load() override;
    /// Warns once when the file cannot be written.
    void Save(const SettingValues& values) override;

private:
    std::filesystem::path file;
    bool hasWarnedOfWriting = false;
};

} // namespace Velmora
