#pragma once

#include <memory>
#include <unordered_map>

namespace Velmora {

/// The device's copies of shared resources. Each is made at first use and goes at the latest with its source.
template <class Source, class Upload>
class UploadCache {
public:
    Upload& Of(const std::shared_ptr<Source>& source) {
        Entry& entry = entries[source.get()];
        // A new resource may have been given the address of one that died since the last sweep.
        if (entry.source.expired())
            entry = {source, std::make_unique<Upload>(*source)};
        entry.idleScenes = 0;
        return *entry.upload;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& item) { return item.second.source.expired(); });
    }

    /// Lets go of what neither of the last two scenes drew, if it can be made again. So a menu and a stadium keep
    /// their art between matches, while the kits of teams that are no longer chosen do not pile up.
    void OnSceneChanged() {
        for (auto& [address, entry] : entries)
            if (const auto source = entry.source.lock(); source && ++entry.idleScenes > 2 && source->CanBeMadeAgain())
                entry.source.reset();
        Sweep();
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::unique_ptr<Upload> upload;
        int idleScenes = 0;
    };

    std::unordered_map<const Source*, Entry> entries;
};

} // namespace Velmora
