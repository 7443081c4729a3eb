#pragma once

#include <map>
#include <string>
#include <variant>

namespace Velmora {

using SettingValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

/// Where the stored settings rest between runs. A store reports its own troubles and never throws.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual SettingValues Load() = 0;
    virtual void Save(const SettingValues& values) = 0;
};

} // namespace Velmora
