#pragma once

#include "Code/Animation/AnimationQuery.h"

namespace Velmora::Animation {

/// Moves one value from a start to an end as its progress runs from 0 to 1.
class BaseAction {
public:
    virtual ~BaseAction() = default;

    /// Advances and applies the value; true once Progress is 1.
    virtual bool Update(float deltaTime) = 0;
    /// Jumps to the end state.
    virtual void Finish() = 0;

    /// A new query that holds only a copy of this action.
    AnimationQuery GetQuery(AnimationQuery::ProgressEvents progressEvents = {}) const;

    float Progress = 0;

protected:
    /// Speed is progress a second.
    explicit BaseAction(float speed) : speed(speed) {}

    bool Advance(float deltaTime);

private:
    virtual std::shared_ptr<BaseAction> Copy() const = 0;

    float speed;
};

/// Base of the concrete actions. Derived is the subclass.
template <class Derived>
class CopyableAction : public BaseAction {
protected:
    using BaseAction::BaseAction;

private:
    std::shared_ptr<BaseAction> Copy() const final {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Velmora::Animation

namespace Velmora {
using Animation::BaseAction;
} // namespace Velmora
