/*
 * Reports an event whose type has no callback list, and only when the log level is exactly `Info`.
 */
#include "Code/Events/EventManager.h"

#include "Platform/Core/Log.h"

namespace Velmora::Events {

void EventManager::LogNoCallbacks(std::string_view type) {
    if (Log::level == LogLevel::Info)
        Log::Info("No callbacks found for typeof {}", Dotted(type));
}

} // namespace Velmora::Events
