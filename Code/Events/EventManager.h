#pragma once

#include <algorithm>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/ResetHook.h"
#include "Platform/Core/TypeName.h"

namespace Velmora::Events {

/// Marks a type as a payload of the event bus.
struct IBaseEvent {};

template <class T>
concept Payload = std::derived_from<T, IBaseEvent>;

/// The publish/subscribe channel between all components, keyed by the payload's static type.
///
/// A handler is a member function or a free function, and its parameter says how it listens:
///   `const T&`  the usual form; it is not called for an empty payload;
///   `T&`        the same, and later handlers see what it changes;
///   `T`         the same, on a copy of its own;
///   `const T*`  also called, with null, for an empty payload (which closes a panel).
class EventManager {
public:
    template <Payload T, class Listener, class Method>
    static void Subscribe(Listener* listener, Method method) {
        Append(GenericCallback<T>::Of(listener, method));
    }

    template <Payload T, class Result, class Argument>
    static void Subscribe(Result (*function)(Argument)) {
        Append(GenericCallback<T>::Of(function));
    }

    /// Removes the first subscription of that handler, if there is one.
    template <Payload T, class Listener, class Method>
    static void UnSubscribe(Listener* listener, Method method) {
        Remove(GenericCallback<T>::Of(listener, method));
    }

    template <Payload T, class Result, class Argument>
    static void UnSubscribe(Result (*function)(Argument)) {
        Remove(GenericCallback<T>::Of(function));
    }

    /// Calls the handlers that are subscribed at this moment, in order. A handler's failure reaches the caller.
    template <Payload T>
    static void Trigger(T payload) {
        Deliver(&payload);
    }
    /// `Trigger<T>(nullptr)` sends an empty payload.
    template <Payload T>
    static void Trigger(std::nullptr_t) {
        Deliver<T>(nullptr);
    }

    /// Subscriptions of all types together.
    static std::size_t SubscriptionCount() { return subscriptionCount; }

private:
    template <class T>
    struct GenericCallback {
        template <class Listener, class Method>
        static GenericCallback Of(Listener* listener, Method method) {
            return Wrap(listener, method, std::bind_front(method, listener));
        }

        template <class Function>
        static GenericCallback Of(Function function) {
            return function ? Wrap(nullptr, function, function) : GenericCallback{};
        }

        template <class Function, class Call>
        static GenericCallback Wrap(const void* listener, Function function, Call call) {
            GenericCallback entry{.listener = listener};
            std::memcpy(entry.function.data(), &function, sizeof function);
            entry.Callback = [call](T* payload) {
                if constexpr (std::invocable<Call, T*>)
                    call(payload);
                else if (payload)
                    call(*payload);
            };
            return entry;
        }

        void Trigger(T* callbackEvent) const {
            if (Callback)
                Callback(callbackEvent);
        }

        bool Compare(const GenericCallback& other) const {
            return listener == other.listener && function == other.function;
        }

        std::function<void(T*)> Callback;
        const void* listener = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> function{}; ///< Large enough for a pointer to a member function.
    };

    template <class T>
    using List = std::vector<GenericCallback<T>>;

    /// A list is replaced, never changed, so a running trigger keeps its snapshot without copying anything.
    template <class T>
    static std::shared_ptr<const List<T>>& callbacks() {
        static std::shared_ptr<const List<T>> list;
        static const ResetHook reset{[] {
            subscriptionCount -= list ? list->size() : 0;
            list.reset();
        }};
        return list;
    }

    template <class T>
    static void Append(GenericCallback<T> entry) {
        List<T> list = callbacks<T>() ? *callbacks<T>() : List<T>{};
        list.push_back(std::move(entry));
        callbacks<T>() = std::make_shared<const List<T>>(std::move(list));
        ++subscriptionCount;
    }

    template <class T>
    static void Remove(const GenericCallback<T>& handler) {
        if (!callbacks<T>())
            return;
        List<T> list = *callbacks<T>();
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Compare(handler); });
        if (found == list.end())
            return;
        list.erase(found);
        callbacks<T>() = std::make_shared<const List<T>>(std::move(list));
        --subscriptionCount;
    }

    template <class T>
    static void Deliver(T* payload) {
        const auto snapshot = callbacks<T>();
        if (!snapshot)
            return LogNoCallbacks(QualifiedTypeName<T>());
        for (const GenericCallback<T>& entry : *snapshot)
            entry.Trigger(payload);
    }

    static void LogNoCallbacks(std::string_view type);

    static inline std::size_t subscriptionCount = 0;
};

} // namespace Velmora::Events

namespace Velmora {
using Events::EventManager, Events::IBaseEvent;
} // namespace Velmora
