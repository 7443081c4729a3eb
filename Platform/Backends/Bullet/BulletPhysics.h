#pragma once

#include <memory>
#include <vector>

#include "Platform/Physics/Physics.h"

namespace Velmora {

class BulletBody;

class BulletPhysics final : public Physics {
public:
    BulletPhysics();
    ~BulletPhysics() override;

private:
    struct Simulation;

    void Insert(Collider& collider) override;
    void Withdraw(Collider& collider) override;
    void Advance(float seconds) override;

    int SubstepsFor(float seconds) const;
    void ReportSubstep();

    std::vector<std::unique_ptr<BulletBody>> bodies;
    /// Lasts only while there are bodies, so that no scene inherits the pair order of the one before.
    std::unique_ptr<Simulation> simulation;
};

} // namespace Velmora
