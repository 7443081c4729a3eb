#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "Platform/Core/DataNode.h"

namespace Velmora::Utilities {

template <class Key, class Value>
struct Entry {
    Key Id{};
    Value Val{};
};

/// What the hand-edited tables share: entries in the author's order, where the first one with a key wins.
/// In data files: an object of key to value, or an array of {"Id": key, "Val": value}.
template <class Key, class Value>
class KeyedEntries {
public:
    std::vector<Entry<Key, Value>> Entries;

    void Read(const DataNode& node) {
        Entries.clear();
        if (node.IsArray()) {
            for (const DataNode& item : node.Items())
                Entries.push_back({item["Id"].As<Key>(), item["Val"].As<Value>()});
            return;
        }
        for (const auto& [name, value] : node.Fields())
            Entries.push_back({KeyNamed(name, value), value.template As<Value>()});
    }

protected:
    const Value* FindValue(const Key& key) const {
        for (const Entry<Key, Value>& entry : Entries)
            if (entry.Id == key)
                return &entry.Val;
        return nullptr;
    }

    /// Gives the table exactly these keys; the values stay where they are.
    void Resize(std::span<const Key> keys) {
        Entries.resize(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            Entries[i].Id = keys[i];
    }

private:
    static Key KeyNamed(const std::string& name, const DataNode& where) {
        if constexpr (ScopedEnum<Key>)
            return where.Named<Key>(name);
        else if constexpr (std::is_same_v<Key, std::string>)
            return name;
        else
            return where.Numbered(name);
    }
};

} // namespace Velmora::Utilities
