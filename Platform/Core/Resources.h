#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Core/DataNode.h"
#include "Platform/Core/Task.h"

namespace Velmora {

/// Shared resources by type and path. Each is made when first asked for, and only once.
///
/// A resource comes from the maker registered for its path; failing that, a class with a member
/// `void Read(const DataNode&)` is read from "Assets/<path>.json". A resource that is missing or malformed gives one
/// error, which names it, and loads as empty.
class Resources {
public:
    template <class T>
    using Maker = std::function<std::shared_ptr<T>()>;
    /// Is given the rest of the path, and answers empty for a name that it does not know.
    template <class T>
    using FamilyMaker = std::function<std::shared_ptr<T>(const std::string& name)>;

    template <class T>
    static void Register(std::string path, Maker<T> make) {
        AddMaker(typeid(T), std::move(path), false, [make = std::move(make)](const std::string&) { return make(); });
    }

    /// Registers one maker for every path that begins with the prefix.
    template <class T>
    static void RegisterFamily(std::string prefix, FamilyMaker<T> make) {
        AddMaker(typeid(T), std::move(prefix), true, std::move(make));
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path, FileReader<T>()));
    }

    /// Every data file directly in a folder of Assets that loads, in order of name.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> loaded;
        for (const std::string& path : List(folder))
            if (std::shared_ptr<T> resource = Load<T>(path))
                loaded.push_back(std::move(resource));
        return loaded;
    }

    /// The Assets folder, found from where the program lies.
    static const std::filesystem::path& Folder();
    /// The paths, without ".json", of the data files directly in a folder, in order of name.
    static std::vector<std::string> List(std::string_view folder);
    /// Parses "Assets/<path>.json"; throws a DataError.
    static DataNode ReadData(std::string_view path);
    /// The text of "Assets/<file>"; throws a DataError.
    static std::string ReadText(std::string_view file);

private:
    using AnyMaker = std::function<std::shared_ptr<void>(const std::string&)>;
    using AnyReader = std::shared_ptr<void> (*)(const DataNode&);

    template <class T>
    static AnyReader FileReader() {
        if constexpr (requires(T& target, const DataNode& node) {
                          T();
                          target.Read(node);
                      }) {
            return [](const DataNode& node) -> std::shared_ptr<void> {
                auto resource = std::make_shared<T>();
                resource->Read(node);
                return resource;
            };
        }
        return nullptr;
    }

    static void AddMaker(std::type_index type, std::string path, bool isPrefix, AnyMaker make);
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path, AnyReader read);
};

/// Names a resource that is loaded on demand, on a later frame. In data files: its path.
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    AssetReference(std::string path) : path(std::move(path)) {}
    AssetReference(const char* path) : path(path) {}

    void Read(const DataNode& node) { node.Into(path); }

    /// Fails when the resource does not load.
    Task<std::shared_ptr<T>> LoadAsync() const { return Load(path, held); }
    /// Lets go of what LoadAsync holds.
    void ReleaseAsset() const { held->reset(); }
    bool IsLoaded() const { return *held != nullptr; }

    std::string path;

private:
    using Slot = std::shared_ptr<std::shared_ptr<T>>;

    static Task<std::shared_ptr<T>> Load(std::string path, Slot slot) {
        co_await Wait::NextFrame();
        *slot = Resources::Load<T>(path);
        if (!*slot)
            throw std::runtime_error("Cannot go on without the asset \"" + path + "\".");
        co_return *slot;
    }

    Slot held = std::make_shared<std::shared_ptr<T>>();
};

} // namespace Velmora
