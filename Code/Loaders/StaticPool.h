/*
 * Matches a set of interface rows to a list of values while reusing rows. SetMembers drives it:
 * rows with unwanted values are unbound, kept rows are optionally given their new value, and
 * missing values get a free or newly instantiated row. Values are matched by IsSame, not by
 * pointer. With rows showing A and B, setting B and C frees A's row, leaves B alone and binds C to
 * the freed row.
 */
#pragma once

#include <algorithm>

#include "Code/Data/IUnique.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Loaders {

/// A row of the interface that shows one value of a StaticPool.
template <class T>
class IStaticPoolMember {
public:
    virtual ~IStaticPoolMember() = default;

    // Get hands out rows for which this is false, so it must follow the two Mark calls below.
    virtual bool IsActive() const = 0;
    virtual void MarkAsActive() = 0;
    virtual void MarkAsDeactive() = 0;
    /// An empty value unbinds it.
    virtual Task<> SetMember(std::shared_ptr<T> member) = 0;
    // Null means that the row is unbound.
    virtual std::shared_ptr<T> Member() const = 0;
};

/// Rows of type T that show values. A value that stays keeps its row, and new rows are made only when none is free.
template <class T, class ValueMember>
class StaticPool : public Tracked {
public:
    using Value = std::shared_ptr<ValueMember>;
    using Values = std::vector<Value>;

    StaticPool(TemplateReference assetReference, Ref<SceneObject> parent, bool updateCurrentsWhenSet)
        : assetReference(std::move(assetReference)), parent(std::move(parent)),
          updateCurrentsWhenSet(updateCurrentsWhenSet) {}

    // Adding a row that is already listed does nothing.
    void Add(T* target) {
        if (!Holds(list, target))
            list.emplace_back(target);
    }

    void Remove(T* target) { std::erase(list, target); }
    std::span<const Ref<T>> Members() const { return list; }

    /// A member that is not in use, searching on from where the last search stopped.
    T* Get(std::span<const Ref<T>> except = {}) {
        std::vector<T*> candidates;
        for (const Ref<T>& member : list)
            if (member && !Holds(except, member))
                candidates.push_back(member);

        // The step indexes the candidates, not the whole list, and wraps to 0 when it passes their
        // end, even if there are fewer than last time. With three candidates and step 2, the
        // search visits 0, 1, 2. Each candidate is tried once, and null means that all are active.
        for (std::size_t tries = 0; tries < candidates.size(); ++tries) {
            step = step + 1 < candidates.size() ? step + 1 : 0;
            if (!candidates[step]->IsActive())
                return candidates[step];
        }
        return nullptr;
    }

    /// Shows exactly these values; the newly bound rows appear together at the end.
    Task<> SetMembers(Values values) {
        Log::Info("[StaticPool] SetMembers with count of: {}", values.size());
        // Nulls must go before the steps below, which dereference each value.
        if (std::erase(values, nullptr) > 0)
            Log::Error("SetMembers has null value in values.");

        // Unbinding comes first so that the freed rows are available to BindMissing.
        co_await UnbindAllBut(values).For(this);
        // Without this, a kept row goes on showing its old object, even if the new one with the
        // same identity has other contents.
        if (updateCurrentsWhenSet)
            co_await Rebind(values).For(this);
        co_await BindMissing(values).For(this);
    }

private:
    static bool Holds(std::span<const Ref<T>> members, T* target) {
        return std::find(members.begin(), members.end(), target) != members.end();
    }

    T* HolderOf(const ValueMember& value) const {
        for (const Ref<T>& member : list)
            if (member && member->Member() && member->Member()->IsSame(value))
                return member;
        return nullptr;
    }

    Task<> UnbindAllBut(Values values) {
        // Walks a copy, since rows may be added or removed while SetMember is awaited.
        for (const Ref<T>& member : std::vector(list)) {
            const Value shown = member ? member->Member() : nullptr;
            if (!shown || std::ranges::any_of(values, [&](const Value& value) { return value->IsSame(*shown); }))
                continue;
            co_await member->SetMember(nullptr).For(member);
            // The row counts as free only after its unbinding has finished.
            member->MarkAsDeactive();
        }
    }

    Task<> Rebind(Values values) {
        for (const Value& value : values)
            if (T* member = HolderOf(*value))
                co_await member->SetMember(value).For(this);
    }

    Task<> BindMissing(Values values) {
        std::vector<Ref<T>> willActivate;
        for (const Value& value : values) {
            // Kept rows are passed over here. A duplicate value also finds the row that was just
            // bound to its twin, so it gets no second one.
            if (HolderOf(*value))
                continue;
            // Rows bound in this run are not yet marked active, so Get would offer them again
            // unless they were excluded.
            Ref<T> member = Get(willActivate);
            if (!member) {
                const Ref<SceneObject> instance = co_await InstantiateAsync(assetReference, parent).For(this);
                // The new row joins the list, so later calls can reuse it.
                member = list.emplace_back(instance->Get<T>());
            }
            co_await member->SetMember(value).For(this);
            willActivate.push_back(member);
        }
        for (const Ref<T>& member : willActivate)
            member->MarkAsActive();
    }

    TemplateReference assetReference;
    Ref<SceneObject> parent;
    bool updateCurrentsWhenSet;
    std::vector<Ref<T>> list;
    std::size_t step = 0;
};

} // namespace Velmora::Loaders

namespace Velmora {
using Loaders::StaticPool, Loaders::IStaticPoolMember;
} // namespace Velmora
