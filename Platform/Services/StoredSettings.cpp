/*
 * Keeps one map of settings in memory and writes it out in batches. A setter that changes a value
 * marks the map as changed and, once there is a store, starts a delayed task that ends in Save.
 * Save writes the whole map, and just when something has changed since the last write. Open
 * replaces the map with what the store loads, so it belongs before the first read or change that
 * should count.
 */
#include "Platform/Services/StoredSettings.h"

#include <utility>

#include "Platform/Core/ResetHook.h"
#include "Platform/Core/Task.h"

namespace Velmora {
namespace {

/// Seconds. A burst of changes, such as a scroll through the teams, is written once.
constexpr float SaveDelay = 0.5F;

struct State {
    SettingValues values;
    std::unique_ptr<SettingsStore> store;
    bool changed = false;
    Task<> pendingSave;
} state;

// Saving comes first, because clearing the state drops both the values and the store.
const ResetHook reset{[] {
    StoredSettings::Save();
    state = {};
}};

Task<> SaveSoon() {
    co_await Wait::RealSeconds(SaveDelay);
    StoredSettings::Save();
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = state.values.find(key);
    return entry == state.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // An equal value causes no write. A key that holds the other type gives null here, so its
    // value is replaced.
    if (const T* old = Find<T>(key); old && *old == value)
        return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed = true;
    // A running task is not restarted: changes at 0 s and 0.3 s are written together at about 0.5
    // s.
    if (state.store && !state.pendingSave.IsRunning())
        state.pendingSave = SaveSoon();
}

} // namespace

void StoredSettings::Open(std::unique_ptr<SettingsStore> store) {
    // The store must not be null, since it is read at once.
    state.store = std::move(store);
    state.values = state.store->Load();
    state.changed = false;
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int StoredSettings::GetIndex(std::string_view key, int count, int fallback) {
    const int index = GetInt(key, fallback);
    return index >= 0 && index < count ? index : fallback;
}

bool StoredSettings::HasKey(std::string_view key) {
    return state.values.contains(key);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void StoredSettings::Save() {
    // Clearing the flag makes the pending task's later call do nothing after an explicit save.
    if (std::exchange(state.changed, false) && state.store)
        state.store->Save(state.values);
}

} // namespace Velmora
