#pragma once

#include <memory>
#include <unordered_map>

namespace Velmora {

/// The device's copies of shared resources. Each is made at first use and kept for as long as its source lives.
template <class Source, class Upload>
class UploadCache {
public:
    Upload& Of(const std::shared_ptr<Source>& source) {
        Entry& entry = entries[source.get()];
        // A new resource may have been given the address of one that died since the last sweep.
        if (entry.source.expired())
            entry = {source, std::make_unique<Upload>(*source)};
        return *entry.upload;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& item) { return item.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::unique_ptr<Upload> upload;
    };

    std::unordered_map<const Source*, Entry> entries;
};

} // namespace Velmora
