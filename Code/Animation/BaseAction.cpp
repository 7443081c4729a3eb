#include "Code/Animation/BaseAction.h"

namespace Velmora::Animation {

AnimationQuery BaseAction::GetQuery(AnimationQuery::ProgressEvents progressEvents) const {
    AnimationQuery query(std::move(progressEvents));
    query.AddToQuery(Copy());
    return query;
}

bool BaseAction::Advance(float deltaTime) {
    // Written so that a sum that is not a number counts as done: no time at an infinite speed.
    const float next = Progress + deltaTime * speed;
    Progress = next < 1 ? next : 1;
    return Progress == 1;
}

} // namespace Velmora::Animation
