#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Core/TypeName.h"
#include "Platform/Scene/Scenes.h"

namespace Velmora::Utilities {

/// Base of a component of which the loaded scenes hold one. T is the subclass.
template <class T>
class SceneObjectSingleton : public Component {
public:
    /// Found on first use, and again once it has been destroyed. Empty in a scene without one.
    static const Ref<T>& Current() {
        if (!current)
            current = Scenes::Find<T>();
        return current;
    }

protected:
    void OnEnable() override {
        if (current && current.Get() != static_cast<Component*>(this))
            Log::Warning("{} has multiple instances. It won't break things, but it doesnt sound good tho.",
                         Dotted(QualifiedTypeName<T>()));
    }

private:
    static inline Ref<T> current;
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::SceneObjectSingleton;
} // namespace Velmora
