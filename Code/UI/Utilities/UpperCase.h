#pragma once

#include <string>

namespace Velmora::UI::Utilities {

/// For team names, which are plain English.
inline std::string UpperCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

} // namespace Velmora::UI::Utilities
