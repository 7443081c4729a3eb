/*
 * Reads settings from a JSON file and saves them by replacing that file whole. Load keeps strings
 * and integers that fit an int, and moves an unusable file aside. Save writes a draft, syncs it to
 * disk and renames it over the old file. File errors arrive as return values or error codes, not
 * as exceptions.
 */
#include "Platform/Services/FileSettingsStore.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Platform/Core/Log.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool FitsInt(const Json& value) {
    // Unsigned values are tested as unsigned, since the largest would not fit a signed 64-bit
    // integer. 4294967295 is refused instead of wrapping to -1.
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// A value that is neither an integer nor a text is left out, and so reads as its default.
SettingValues ValuesOf(const Json& document) {
    SettingValues values;
    for (const auto& [key, value] : document.items())
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (FitsInt(value))
            values[key] = value.get<int>();
    return values;
}

std::string TextOf(const SettingValues& values) {
    constexpr int Indent = 4;
    Json document = Json::object();
    for (const auto& [key, value] : values)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Invalid UTF-8 is replaced; the default handler would throw.
    return document.dump(Indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// True once the text has reached the disk.
bool WriteDurably(const fs::path& file, std::string_view text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    // The order matters: fflush hands the stream's buffer to the system, and only then can fsync
    // push it to the disk.
    return stream && std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

/// Writes beside the file and then renames, so that a crash leaves either the old file or the new one.
bool Replace(const fs::path& file, std::string_view text) {
    // Lying in the same directory keeps the rename within one file system, and the process id
    // keeps two running games from sharing a draft. For process 4321, "settings.json" gives
    // "settings.json.4321.new".
    const fs::path draft = fmt::format("{}.{}.new", file.string(), getpid());
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    if (WriteDurably(draft, text) && std::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    fs::remove(draft, failure);
    return false;
}

} // namespace

SettingValues FileSettingsStore::Load() {
    std::error_code failure;
    // A missing file is no damage, so it gives empty settings without a warning.
    if (!fs::exists(file, failure))
        return {};
    if (fs::is_regular_file(file, failure))
        if (const Json document = Json::parse(std::ifstream(file), nullptr, false); document.is_object())
            return ValuesOf(document);

    // Moved away so that the next Save does not overwrite what was in it.
    fs::rename(file, file.string() + ".damaged", failure);
    Log::Warning("[Settings] {} is damaged and is set aside; the defaults apply.", file.string());
    return {};
}

void FileSettingsStore::Save(const SettingValues& values) {
    // The flag is touched only after a failed write; its first exchange returns false and lets the
    // warning through.
    if (!Replace(file, TextOf(values)) && !std::exchange(hasWarnedOfWriting, true))
        Log::Warning("[Settings] {} cannot be written; choices last until the game is closed.", file.string());
}

} // namespace Velmora
