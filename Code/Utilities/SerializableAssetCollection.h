#pragma once

#include "Code/Utilities/KeyedEntries.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Utilities {

template <class Key, class Value>
using AssetEntry = Entry<Key, AssetReference<Value>>;

/// A table of assets that are loaded on demand. A missing key gives an empty result at once.
template <class Key, class Value>
class SerializableAssetCollection : public KeyedEntries<Key, AssetReference<Value>> {
public:
    using KeyedEntries<Key, AssetReference<Value>>::Resize;

    Task<std::shared_ptr<Value>> FindAsync(Key key) {
        lastLoadedKey = key;
        const AssetReference<Value>* reference = this->FindValue(key);
        if (!reference)
            co_return nullptr;
        co_return co_await reference->LoadAsync();
    }

    Task<Ref<SceneObject>> Instantiate(Key key, Ref<SceneObject> holder)
        requires std::same_as<Value, ObjectTemplate>
    {
        lastLoadedKey = key;
        const TemplateReference* reference = this->FindValue(key);
        if (!reference)
            co_return nullptr;
        co_return co_await InstantiateAsync(*reference, holder);
    }

    /// Releases the asset of the key that was asked for last.
    void Release() {
        for (const AssetEntry<Key, Value>& entry : this->Entries)
            if (entry.Id == lastLoadedKey)
                entry.Val.ReleaseAsset();
    }

    void ReleaseAll() {
        for (const AssetEntry<Key, Value>& entry : this->Entries)
            entry.Val.ReleaseAsset();
    }

    void ReleaseInstantiated(const Key& key, SceneObject* instance) {
        if (instance && this->FindValue(key))
            instance->Destroy();
    }

private:
    Key lastLoadedKey{};
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::SerializableAssetCollection;
} // namespace Velmora
