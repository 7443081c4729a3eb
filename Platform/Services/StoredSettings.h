#pragma once

#include <memory>
#include <string_view>

#include "Platform/Services/SettingsStore.h"

namespace Velmora {

/// The user's choices: integers and texts by key. They live in memory alone until `Open` gives them a store, so
/// tools and tests never touch a player's file.
class StoredSettings {
public:
    /// Loads the store's values. They are saved soon after any change, on `Save`, and when the runtime ends.
    static void Open(std::unique_ptr<SettingsStore> store);

    /// A key that is absent, or holds the other type, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// A position in a list of `count` entries; anything outside it reads as the fallback too.
    static int GetIndex(std::string_view key, int count, int fallback = 0);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);

    /// Writes any changes to the store now.
    static void Save();
};

} // namespace Velmora
