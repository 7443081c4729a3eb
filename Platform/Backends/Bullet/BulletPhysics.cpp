/*
 * Runs the physics step on a Bullet world that holds one BulletBody for each inserted collider.
 * Advance loads the motion of the rigid bodies into their twins, steps the world in as many equal
 * parts as the fastest continuous body needs, reports contacts and passages after each part, and
 * writes the motion back at the end. The world refers to the twins by plain pointers, so a twin
 * must leave it before it is destroyed.
 */
#include "Platform/Backends/Bullet/BulletPhysics.h"

#include "Platform/Backends/Bullet/BulletBody.h"

namespace Velmora {

namespace {

// Bounds the cost of a step; a body that needs more parts than this covers a longer way in each.
constexpr int MostSubsteps = 128;
/// Bullet's usual threshold keeps contacts alive so far apart that they swallow a rebound.
constexpr float ContactBreakingThreshold = 0.001F;
/// A slower impact, in m/s, does not bounce; without it a ball never comes to rest.
constexpr float SlowestBounce = 0.8F;

} // namespace

struct BulletPhysics::Simulation {
    struct Dispatcher final : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration& configuration, const BulletPhysics& physics)
            : btCollisionDispatcher(&configuration), physics(physics) {}

        // Bullet asks this for pairs whose bounds overlap, so the rules of IsIgnored apply on top
        // of the layer masks. Both user pointers must already be set.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            return !(a->isStaticObject() && b->isStaticObject()) &&
                   !physics.IsIgnored(BulletBody::ColliderOf(a), BulletBody::ColliderOf(b));
        }

        const BulletPhysics& physics;
    };

    explicit Simulation(const BulletPhysics& physics) : dispatcher(configuration, physics) {
        world.setGravity(ToBullet(Gravity));
        // Bullet then refreshes the bounds of active bodies only, which is why Advance updates
        // those of moved bodies that are not simulated.
        world.setForceUpdateAllAabbs(false);
        btContactSolverInfo& solving = world.getSolverInfo();
        solving.m_splitImpulsePenetrationThreshold = 0; // Pushing an overlap apart must add no speed.
        solving.m_restitutionVelocityThreshold = SlowestBounce;
    }

    // The world comes last because it is handed the four members above; it is also destroyed
    // first, while they still exist.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

BulletPhysics::BulletPhysics() {
    // This is a global of Bullet's, so it holds for all worlds in the process.
    gContactBreakingThreshold = ContactBreakingThreshold;
}

// Defined here because the header knows Simulation and BulletBody by name only. `simulation` is
// declared after `bodies` and so goes first, while the twins it points to are alive.
BulletPhysics::~BulletPhysics() = default;

void BulletPhysics::Insert(Collider& collider) {
    if (!simulation)
        simulation = std::make_unique<Simulation>(*this);
    BulletBody& twin = *bodies.emplace_back(std::make_unique<BulletBody>(collider));
    // The layer becomes a single bit, layer 3 giving 8. Bullet pairs two bodies only if each one's
    // mask contains the other's bit.
    simulation->world.addRigidBody(&twin.body, static_cast<int>(1U << collider.Object().layer),
                                   static_cast<int>(collider.layerMask));
}

void BulletPhysics::Withdraw(Collider& collider) {
    // The collider must have been inserted before, as the result is used without a check.
    const auto twin = std::ranges::find_if(bodies, [&](const auto& body) { return &body->collider == &collider; });
    simulation->world.removeRigidBody(&(*twin)->body);
    bodies.erase(twin);
    if (bodies.empty())
        simulation.reset();
}

void BulletPhysics::Advance(float seconds) {
    if (!simulation)
        return;

    for (const auto& twin : bodies) {
        if (!twin->collider.Body())
            continue;
        twin->BeginStep();
        if (!twin->IsSimulated())
            simulation->world.updateSingleAabb(&twin->body);
    }

    const int substeps = SubstepsFor(seconds);
    for (int substep = 0; substep < substeps; ++substep) {
        // With 0 as its limit of substeps Bullet advances by exactly the time given, instead of
        // saving it up for fixed steps of its own.
        simulation->world.stepSimulation(seconds / static_cast<float>(substeps), 0);
        ReportSubstep();
    }

    for (const auto& twin : bodies)
        if (twin->IsSimulated())
            twin->EndStep();
}

int BulletPhysics::SubstepsFor(float seconds) const {
    int substeps = 1;
    for (const auto& twin : bodies)
        substeps = std::max(substeps, twin->SubstepsNeeded(seconds));
    return std::min(substeps, MostSubsteps);
}

/// A rebound is over within a substep or two, so contacts must be read after each of them.
void BulletPhysics::ReportSubstep() {
    for (int index = 0; index < simulation->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *simulation->dispatcher.getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            // Bullet's normal points from the second body towards the first, so the product is the
            // impulse that the first one received.
            ReportContact(BulletBody::ColliderOf(manifold.getBody0()), BulletBody::ColliderOf(manifold.getBody1()),
                          FromBullet(contact.m_normalWorldOnB) * contact.getAppliedImpulse());
        }
    }
    for (const auto& twin : bodies)
        if (twin->IsSimulated())
            ReportPassage(twin->collider, twin->Center());
}

} // namespace Velmora
