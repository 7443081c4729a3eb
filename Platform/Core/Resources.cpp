/*
 * Finds, makes and caches resources, with one Shelf for each type. LoadAny looks in the shelf's
 * cache, then asks its makers, then parses the JSON file with the caller's reader, and caches what
 * it gets. AddMaker fills the same shelves, and the reset hook empties them all.
 */
#include "Platform/Core/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"

namespace Velmora {

namespace fs = std::filesystem;

namespace {

using AnyResource = std::shared_ptr<void>;
using MakeFromName = std::function<AnyResource(const std::string&)>;

/// Everything known about the resources of one type.
struct Shelf {
    std::map<std::string, MakeFromName, std::less<>> makers;
    // Tried in the order registered; the first to answer non-empty wins.
    std::vector<std::pair<std::string, MakeFromName>> families;
    std::map<std::string, AnyResource, std::less<>> loaded;
    // Paths whose failure is already logged. Failures are not cached, so each later load tries
    // again, but silently.
    std::set<std::string, std::less<>> reported;

    // An exact maker's answer is final, even when empty. With the prefix "Sounds/", the path
    // "Sounds/Click" calls make("Click").
    AnyResource Make(std::string_view path) const {
        if (const auto maker = makers.find(path); maker != makers.end())
            return maker->second({});
        for (const auto& [prefix, make] : families)
            if (path.starts_with(prefix))
                if (AnyResource resource = make(std::string(path.substr(prefix.size()))))
                    return resource;
        return nullptr;
    }
};

std::map<std::type_index, Shelf> shelves;
const ResetHook reset{[] { shelves.clear(); }};

// Climbs from the program's own folder to the nearest parent that holds Assets. If the link cannot
// be read, the path is empty, the loop is skipped and the working directory's Assets is used.
fs::path FindFolder() {
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (; folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "Assets", ignored))
            return folder / "Assets";
    return "Assets";
}

} // namespace

const fs::path& Resources::Folder() {
    static const fs::path folder = FindFolder();
    return folder;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty list in place of an exception.
    for (const fs::directory_entry& file : fs::directory_iterator(Folder() / folder, ignored))
        if (file.path().extension() == ".json")
            paths.push_back(fmt::format("{}/{}", folder, file.path().stem().string()));
    std::ranges::sort(paths);
    return paths;
}

DataNode Resources::ReadData(std::string_view path) {
    const std::string file = fmt::format("{}.json", path);
    return DataNode::Parse(ReadText(file), "Assets/" + file);
}

std::string Resources::ReadText(std::string_view file) {
    std::ifstream stream(Folder() / file);
    if (!stream)
        throw DataError(fmt::format("Assets/{}: the file is missing or cannot be read", file));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void Resources::AddMaker(std::type_index type, std::string path, bool isPrefix, AnyMaker make) {
    Shelf& shelf = shelves[type];
    if (isPrefix) {
        shelf.families.emplace_back(std::move(path), std::move(make));
        return;
    }
    // Forgets what the old maker produced, so that the next load uses the new one. This must come
    // before path is moved from.
    shelf.loaded.erase(path);
    shelf.makers[std::move(path)] = std::move(make);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path, AnyReader read) {
    // A maker may load other resources and so add shelves; references into a std::map survive
    // that.
    Shelf& shelf = shelves[type];
    if (const auto known = shelf.loaded.find(path); known != shelf.loaded.end())
        return known->second;

    try {
        AnyResource resource = shelf.Make(path);
        if (!resource && !read)
            throw DataError(fmt::format("There is no resource \"{}\".", path));
        if (!resource)
            resource = read(ReadData(path));
        shelf.loaded.emplace(path, resource);
        return resource;
    } catch (const DataError& failure) {
        if (shelf.reported.emplace(path).second)
            Log::Error("{}", failure.what());
        return nullptr;
    }
}

} // namespace Velmora
