#pragma once

#include <string>
#include <vector>

namespace Velmora::Tools {

struct TourReport {
    std::vector<std::string> screens;
    double startMs = 0;
    double matchLoadMs = 0;
    /// Frames of open play in a row: drawn to their end, and not drawn at all.
    std::vector<double> frameMs;
    std::vector<double> logicMs;

    /// One line, with the errors, missing strings and memory as they stand now.
    std::string ToJson() const;
};

} // namespace Velmora::Tools
