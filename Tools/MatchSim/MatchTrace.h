#pragma once

#include <fstream>
#include <string>

#include "Code/MatchEngine/Forward.h"

namespace Velmora::Tools {

/// Writes where the ball and every player are as CSV, ten rows a game second.
class MatchTrace {
public:
    /// Throws when the file cannot be written.
    explicit MatchTrace(const std::string& path);

    void Sample(const MatchEngine::MatchManager& match, float gameSeconds);

private:
    void WriteRow(const MatchEngine::MatchManager& match, float time);

    std::ofstream file;
    int rows = 0;
};

} // namespace Velmora::Tools
