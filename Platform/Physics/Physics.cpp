/*
 * Decides which colliders take part in a step and tells bodies what they touched. `Simulate` lets
 * newcomers join, has the backend's `Advance` move the bodies and report contacts and passages,
 * and runs the handlers after that. A pair missing from the last step's contacts is an enter, any
 * other a stay. Handlers may disable colliders or add ignores midway, so `Refresh` leaves
 * `contacts` alone, and `JoinNewcomers` drops the old entries at the next step.
 */
#include "Platform/Physics/Physics.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Rigidbody.h"

namespace Velmora {

namespace {

auto FindPair(auto& pairs, const Collider* a, const Collider* b) {
    return std::ranges::find_if(pairs, [&](const auto& pair) { return pair.Joins(a, b); });
}

bool HasPair(const auto& pairs, const Collider* a, const Collider* b) {
    return FindPair(pairs, a, b) != pairs.end();
}

/// An earlier handler of the same step may have taken one of them out of play.
bool BothPresent(const Collider& a, const Collider& b) {
    return a.IsActiveAndEnabled() && b.IsActiveAndEnabled();
}

void Announce(Collider& listener, const Collision& collision, bool entering) {
    Rigidbody* body = listener.Body();
    if (!body || !BothPresent(listener, collision.collider))
        return;
    if (const auto& handler = entering ? body->onCollisionEnter : body->onCollisionStay)
        Guarded([&] { handler(collision); });
}

} // namespace

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Physics& physics = Runtime::Get<Physics>();
    std::vector<IgnoredPair>& ignored = physics.ignored;
    std::erase_if(ignored, [](const IgnoredPair& pair) { return !pair.a || !pair.b; });

    if (ignore) {
        // One entry per call does the counting: after two calls with `true`, one with `false`
        // still leaves an entry.
        ignored.push_back({a, b});
        physics.Refresh(a);
    } else if (const auto pair = FindPair(ignored, &a, &b); pair != ignored.end()) {
        ignored.erase(pair);
    }
}

std::size_t Physics::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                std::uint32_t layerMask) {
    const Bounds box{center, halfExtents * 2.0F};
    std::size_t count = 0;
    // Walks all members, so triggers and colliders that have not joined yet are found too.
    for (const Member& member : Runtime::Get<Physics>().members) {
        Collider& collider = *member.collider;
        if (collider.IsOnLayers(layerMask) && count < results.size() && collider.Overlaps(box, collider.WorldCenter()))
            results[count++] = &collider;
    }
    return count;
}

void Physics::Simulate() {
    // Must precede the swap: it strikes a newcomer's contacts of the last step, so that its next
    // touch counts as an enter.
    JoinNewcomers();
    lastContacts.swap(contacts);
    contacts.clear();
    passages.clear();

    Advance(Time::PhysicsStep);

    AnnounceContacts();
    AnnouncePassages();
}

bool Physics::IsIgnored(const Collider& a, const Collider& b) const {
    return HasPair(ignored, &a, &b);
}

void Physics::ReportContact(Collider& a, Collider& b, Vector3 impulseOnA) {
    // A step may report a pair several times, in either order. If it is stored as (a, b), a report
    // for (b, a) with (0, 3, 0) adds (0, -3, 0).
    if (const auto known = FindPair(contacts, &a, &b); known != contacts.end())
        known->impulseOnA += known->a == &a ? impulseOnA : -impulseOnA;
    else
        contacts.push_back({&a, &b, impulseOnA});
}

void Physics::ReportPassage(Collider& moving, Vector3 worldCenter) {
    if (!moving.Body()->onTriggerStay)
        return;
    // The bounds date from when the trigger joined, and hold until it joins anew.
    for (const Trigger& trigger : triggers)
        if (moving.Meets(*trigger.collider) && moving.Overlaps(trigger.bounds, worldCenter) &&
            !HasPair(passages, &moving, trigger.collider))
            passages.push_back({&moving, trigger.collider});
}

void Physics::Add(Collider& collider) {
    members.push_back({&collider});
}

void Physics::Remove(Collider& collider) {
    // Comes before the erasure, because `Refresh` looks the collider up in `members` and would
    // otherwise not withdraw it.
    Refresh(collider);
    std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
}

void Physics::Refresh(Collider& collider) {
    const auto member = std::ranges::find(members, &collider, &Member::collider);
    if (member == members.end() || !std::exchange(member->joined, false))
        return;
    // Asks the list and not `isTrigger`, which may have changed since the collider joined.
    if (std::erase_if(triggers, [&](const Trigger& trigger) { return trigger.collider == &collider; }) == 0)
        Withdraw(collider);
}

void Physics::JoinNewcomers() {
    for (Member& member : members) {
        if (std::exchange(member.joined, true))
            continue;
        Collider* newcomer = member.collider;
        std::erase_if(contacts, [&](const Touch& touch) { return touch.a == newcomer || touch.b == newcomer; });
        if (newcomer->isTrigger)
            triggers.push_back({newcomer, newcomer->bounds()});
        else
            Insert(*newcomer);
    }
}

void Physics::AnnounceContacts() {
    for (const Touch& touch : contacts) {
        const bool entering = !HasPair(lastContacts, touch.a, touch.b);
        Announce(*touch.a, {*touch.b, touch.impulseOnA}, entering);
        Announce(*touch.b, {*touch.a, -touch.impulseOnA}, entering);
    }
}

void Physics::AnnouncePassages() {
    for (const Touch& passage : passages)
        if (BothPresent(*passage.a, *passage.b))
            Guarded([&] { passage.a->Body()->onTriggerStay(*passage.b); });
}

} // namespace Velmora
