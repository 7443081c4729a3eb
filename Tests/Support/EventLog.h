#pragma once

#include <vector>

#include "Code/Events/EventManager.h"

namespace Velmora::Testing {

/// Collects the payloads of one type that are sent while it exists.
template <class T>
class EventLog {
public:
    EventLog() { EventManager::Subscribe<T>(this, &EventLog::Record); }
    ~EventLog() { EventManager::UnSubscribe<T>(this, &EventLog::Record); }
    EventLog(const EventLog&) = delete;

    int Count() const { return static_cast<int>(payloads.size()); }

    std::vector<T> payloads;
    int emptyCount = 0; ///< Triggers without a payload.

private:
    void Record(const T* payload) {
        if (payload)
            payloads.push_back(*payload);
        else
            ++emptyCount;
    }
};

} // namespace Velmora::Testing
