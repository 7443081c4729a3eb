#include "Content/AssetCheck.h"

#include "Content/Interface/NationArt.h"
#include "Platform/Core/Resources.h"

namespace Velmora::Content {
namespace {

/// Every file under Assets, as the build found them.
constexpr std::string_view AssetFiles[] = {
#include "AssetFiles.inc"
};

std::size_t Count(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

/// True when the text ends by closing the last thing that it has opened.
bool IsClosed(std::string_view text, std::string_view opening, std::string_view closing) {
    const std::string_view trimmed = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    return trimmed.ends_with(closing) && Count(text, opening) == Count(text, closing);
}

// Drawings have blanks to fill and shaders have includes, so neither can simply be parsed.
void CheckFile(std::string_view file) {
    const std::string name = fmt::format("Assets/{}", file);
    const std::string text = Resources::ReadText(file);
    if (file.ends_with(".json"))
        DataNode::Parse(text, name);
    else if (file.ends_with(".svg") ? !IsClosed(text, "<svg", "</svg>") : !IsClosed('\n' + text, "\n#if", "\n#endif"))
        throw DataError(name + ": the file is cut short");
}

} // namespace

void CheckAssets() {
    for (const std::string_view file : AssetFiles)
        CheckFile(file);
    if (!std::filesystem::is_directory(SystemFlags))
        throw DataError(fmt::format("{}: the flags are missing; install the package iso-flags-svg", SystemFlags));
}

} // namespace Velmora::Content
