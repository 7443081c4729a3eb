/*
 * Diverts the log into one list for each kind of level while the object lives, then restores the
 * level and the sink it found. Captures can nest as long as the inner one ends first.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Log.h"

namespace Velmora::Testing {

/// Collects what is logged while it exists.
class LogCapture {
public:
    explicit LogCapture(LogLevel lowest = LogLevel::Warning) : previousLevel(std::exchange(Log::level, lowest)) {
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
        });
    }

    ~LogCapture() {
        Log::level = previousLevel;
        Log::SetSink(previousSink);
    }

    // The sink holds the address of this object, so a copy would restore the log while the first
    // still collects.
    LogCapture(const LogCapture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    LogLevel previousLevel;
    Log::Sink previousSink;
};

} // namespace Velmora::Testing
