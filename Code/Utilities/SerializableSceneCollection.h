#pragma once

#include "Code/Loaders/SceneLoader.h"
#include "Code/Utilities/KeyedEntries.h"
#include "Platform/Core/Log.h"

namespace Velmora::Utilities {

template <class Key>
using SceneEntry = Entry<Key, SceneReference>;

/// Changes to the stadium that the user has chosen.
Task<> LoadSelectedStadium();

/// The table of stadium scenes.
template <class Key>
class SerializableSceneCollection : public KeyedEntries<Key, SceneReference> {
public:
    using KeyedEntries<Key, SceneReference>::Resize;

    const SceneReference* Find(const Key& key) const { return this->FindValue(key); }

    /// The user's choice of stadium is loaded, whatever the key.
    Task<> Load(const Key& key) const {
        if (!Find(key))
            Log::Info("[SerializableSceneCollection] Scene with {} is not found.", key);
        return LoadSelectedStadium();
    }

    void Unload() const { SceneLoader::LoadDefaultScene(); }
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::SerializableSceneCollection;
} // namespace Velmora
