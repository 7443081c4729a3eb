/*
 * Formats each line that passes the level check and hands it to the active sink, or to standard
 * error when none is set. The sink and the error count are shared by the whole program.
 */
#include "Platform/Core/Log.h"

#include <cstdio>
#include <utility>

#include "Platform/Core/ResetHook.h"

namespace Velmora {

namespace {

Log::Sink activeSink;
int errorCount = 0;
const ResetHook reset{[] { errorCount = 0; }};

std::string_view Prefix(LogLevel severity) {
    switch (severity) {
    case LogLevel::Error: return "error: ";
    case LogLevel::Warning: return "warning: ";
    default: return "";
    }
}

} // namespace

int Log::ErrorCount() {
    return errorCount;
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(activeSink, std::move(sink));
}

void Log::Write(LogLevel severity, fmt::string_view format, fmt::format_args args) {
    // Counted before formatting and output, so an error still counts if either throws.
    errorCount += severity == LogLevel::Error;
    const std::string line = fmt::vformat(format, args);
    if (activeSink)
        activeSink(severity, line);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(severity), line).c_str(), stderr);
}

} // namespace Velmora
