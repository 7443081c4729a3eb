/*
 * Turns a set of behaviours of different types into one owned list whose order is the priority.
 * Each is moved to the heap as its own type and named after it, so it can later be found by name.
 * The owning pointers make the list movable but not copyable.
 */
#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Platform/Core/TypeName.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Velmora::MatchEngine::Players::Behaviours {

/// Owns a player's behaviours, in order of priority: `BehaviourList{ShootingBehaviour(0, 2), MarkTheLastGuy()}`.
class BehaviourList {
public:
    template <std::derived_from<BaseBehaviour>... Each>
    BehaviourList(Each... each) {
        (Add(std::move(each)), ...);
    }

    // The added behaviours rank below those already here. Only the pointers move, so references to
    // the behaviours remain valid.
    void Append(BehaviourList others) { std::ranges::move(others.entries, std::back_inserter(entries)); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    // The index is not checked and must be below size().
    BaseBehaviour& operator[](std::size_t index) const { return *entries[index]; }

private:
    template <class T>
    void Add(T behaviour) {
        entries.push_back(std::make_unique<T>(std::move(behaviour)));
        // Set here because only this template still knows the concrete type.
        entries.back()->name = TypeName<T>();
    }

    std::vector<std::unique_ptr<BaseBehaviour>> entries;
};

} // namespace Velmora::MatchEngine::Players::Behaviours

namespace Velmora::MatchEngine {
using Players::Behaviours::BehaviourList;
}
