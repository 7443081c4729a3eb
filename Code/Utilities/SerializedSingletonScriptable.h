#pragma once

#include "Platform/Core/Resources.h"
#include "Platform/Core/TypeName.h"

namespace Velmora::Scriptables {

/// Base of a settings asset of which there is one, at "Singletons/<class name>". T is the subclass; it has a member
/// `void Read(const DataNode&)` for its data file, or a maker registered at that path.
template <class T>
class SerializedSingletonScriptable : public Tracked {
public:
    /// Loaded on first use. Empty when the asset is missing.
    static const Ref<T>& Current() {
        if (!current)
            current = Resources::Load<T>("Singletons/" + std::string(ObjectName())).get();
        return current;
    }

    static constexpr std::string_view ObjectName() { return TypeName<T>(); }

private:
    static inline Ref<T> current;
};

} // namespace Velmora::Scriptables

namespace Velmora {
using Scriptables::SerializedSingletonScriptable;
} // namespace Velmora
