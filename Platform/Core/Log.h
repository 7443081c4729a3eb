#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Velmora {

enum class LogLevel { Info, Warning, Error };

/// A line below the current level costs no formatting.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static inline LogLevel level = LogLevel::Warning;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (level == LogLevel::Info)
            Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (level <= LogLevel::Warning)
            Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Errors logged since the last reset of the runtime.
    static int ErrorCount();
    /// Sends lines to the sink (an empty one means standard error) and returns the one it replaces.
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel severity, fmt::string_view format, fmt::format_args args);
};

/// Runs game code for the platform: a failure is logged and ends that call alone.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace Velmora
