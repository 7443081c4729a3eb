#pragma once

#include <span>
#include <vector>

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Runtime.h"

namespace Velmora {

/// The simulation of every enabled collider. This class keeps the books: who takes part, who ignores whom, and who is
/// told of which contact. A backend moves the bodies.
class Physics : public System {
public:
    static constexpr Vector3 Gravity{0, -9.81F, 0};

    /// Ignores are counted: the two meet again once each `true` has had its `false`.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Writes the colliders of those layers that overlap an axis-aligned box, as many as fit, and returns their number.
    static std::size_t OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  std::uint32_t layerMask);

    void Simulate() final;

protected:
    /// A solid collider joins the simulation or leaves it. Neither happens during Advance.
    virtual void Insert(Collider& collider) = 0;
    virtual void Withdraw(Collider& collider) = 0;
    /// Moves the bodies on, in as many parts as it needs, and reports what each part found.
    virtual void Advance(float seconds) = 0;

    bool IsIgnored(const Collider& a, const Collider& b) const;
    void ReportContact(Collider& a, Collider& b, Vector3 impulseOnA);
    void ReportPassage(Collider& moving, Vector3 worldCenter);

private:
    friend class Collider;
    friend class Rigidbody;

    struct Member {
        Collider* collider = nullptr;
        bool joined = false;
    };

    struct Trigger {
        Collider* collider = nullptr;
        Bounds bounds;
    };

    /// Colliders are freed only at the end of a frame, so these pointers outlast every handler of their step.
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        Vector3 impulseOnA;

        bool Joins(const Collider* x, const Collider* y) const { return (a == x && b == y) || (a == y && b == x); }
    };

    struct IgnoredPair {
        Ref<Collider> a;
        Ref<Collider> b;

        bool Joins(const Collider* x, const Collider* y) const { return (a == x && b == y) || (a == y && b == x); }
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Makes it join anew, with its present fields and without its old contacts.
    void Refresh(Collider& collider);

    void JoinNewcomers();
    void AnnounceContacts();
    void AnnouncePassages();

    std::vector<Member> members;
    std::vector<Trigger> triggers;
    std::vector<IgnoredPair> ignored;
    std::vector<Touch> contacts;
    std::vector<Touch> lastContacts;
    std::vector<Touch> passages; ///< `a` was inside the trigger `b`.
};

} // namespace Velmora
