/*
 * Subscribes member functions of a listener to one event type, triggers it and reads back what was
 * heard and in what order. Handlers take the payload by const reference, mutable reference or
 * pointer, and the choice decides whether they can change it and whether they hear an empty one.
 * Subscriptions are held by the static EventManager, not by the listener.
 */
#include "Code/Events/EventManager.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora {

// The log check below expects the name Velmora.PingEvent, so moving or renaming this type breaks
// it.
struct PingEvent : IBaseEvent {
    int value = 0;
};

namespace {

using EventManagerTest = Testing::RuntimeFixture;

struct Listener {
    void Hear(const PingEvent& event) { heard.push_back(event.value); }
    void HearEvenEmpty(const PingEvent* event) { heard.push_back(event ? event->value : -1); }
    void Double(PingEvent& event) { event.value *= 2; }
    void Fail(const PingEvent&) { throw std::runtime_error("no"); }
    void SwapHandlers(const PingEvent&) {
        EventManager::UnSubscribe<PingEvent>(this, &Listener::SwapHandlers);
        EventManager::UnSubscribe<PingEvent>(this, &Listener::Double);
        EventManager::Subscribe<PingEvent>(this, &Listener::Hear);
    }

    std::vector<int> heard;
};

TEST_F(EventManagerTest, ATriggerRunsASnapshotInOrderOnOneSharedPayload) {
    Listener listener;
    EventManager::Subscribe<PingEvent>(&listener, &Listener::SwapHandlers);
    EventManager::Subscribe<PingEvent>(&listener, &Listener::Double);
    EventManager::Subscribe<PingEvent>(&listener, &Listener::Hear);
    // SwapHandlers drops itself and Double during this call, yet Double still turns 1 into 2 for
    // Hear, because the call works on the list as it was. The next trigger finds Hear subscribed
    // twice and gives 5, 5; one UnSubscribe then removes one of the two.
    EventManager::Trigger(PingEvent{.value = 1});
    EventManager::Trigger(PingEvent{.value = 5});
    EventManager::UnSubscribe<PingEvent>(&listener, &Listener::Hear);
    EventManager::Trigger(PingEvent{.value = 7});
    EXPECT_THAT(listener.heard, testing::ElementsAre(2, 5, 5, 7));
}

TEST_F(EventManagerTest, EmptyPayloadsAndFailures) {
    Listener listener;
    EventManager::Subscribe<PingEvent>(&listener, &Listener::Fail);
    EventManager::Subscribe<PingEvent>(&listener, &Listener::HearEvenEmpty);
    // The exception ends the round: HearEvenEmpty, next in line, would otherwise have noted a 0.
    EXPECT_THROW(EventManager::Trigger(PingEvent{}), std::runtime_error);
    // Without a payload, handlers that take a reference are skipped, so Fail does not throw.
    EventManager::Trigger<PingEvent>(nullptr);
    EXPECT_THAT(listener.heard, testing::ElementsAre(-1));
}

TEST_F(EventManagerTest, OnlyATypeThatNobodyEverListenedToIsReported) {
    const Testing::LogCapture verbose(LogLevel::Info);
    Listener listener;
    EventManager::Trigger(PingEvent{});
    EventManager::Subscribe<PingEvent>(&listener, &Listener::Hear);
    EventManager::UnSubscribe<PingEvent>(&listener, &Listener::Hear);
    EventManager::Trigger(PingEvent{});
    // Two triggers, one message: the second is silent because the type has had a subscriber by
    // then.
    EXPECT_THAT(verbose.infos, testing::ElementsAre("No callbacks found for typeof Velmora.PingEvent"));
    EXPECT_EQ(EventManager::SubscriptionCount(), 0);
}

} // namespace
} // namespace Velmora
