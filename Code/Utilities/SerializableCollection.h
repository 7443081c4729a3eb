#pragma once

#include "Code/Utilities/KeyedEntries.h"

namespace Velmora::Utilities {

/// A table in which a missing key stands for the first entry.
template <class Key, class Value>
class SerializableCollection : public KeyedEntries<Key, Value> {
public:
    void Read(const DataNode& node) {
        KeyedEntries<Key, Value>::Read(node);
        if (this->Entries.empty())
            node.Fail("needs at least one entry");
    }

    const Value& Find(const Key& key) const {
        const Value* value = this->FindValue(key);
        return value ? *value : this->Entries.at(0).Val;
    }
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::SerializableCollection;
} // namespace Velmora
