#pragma once

#include "Code/Utilities/KeyedEntries.h"

namespace Velmora::Utilities {

template <class Key, class Value>
using EnumEntry = Entry<Key, Value>;

/// A table in which a missing key gives the value type's default.
template <ScopedEnum Key, class Value>
class SerializableEnumDictionary : public KeyedEntries<Key, Value> {
public:
    Value Find(Key key) const {
        const Value* value = this->FindValue(key);
        return value ? *value : Value{};
    }
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::SerializableEnumDictionary;
} // namespace Velmora
