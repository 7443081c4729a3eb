/*
 * Pairs a statistics heading with the pooled row that displays it: SetMember keeps the option and
 * copies its header into the row's labels.
 */
#pragma once

#include "Code/Loaders/StaticPool.h"
#include "Platform/Widgets/Text.h"

namespace Velmora::MatchEngine::UI {

/// A heading in a list of statistics.
struct MatchStatisticsOption : IUnique<MatchStatisticsOption> {
    // Identity rests on the ID alone, so two options with different headers but one ID count as
    // the same.
    bool IsSame(const MatchStatisticsOption& other) const override { return ID == other.ID; }

    int ID = 0;
    std::string Header;
};

/// The row that shows one.
class MatchStatisticsOptionMember : public Component, public IStaticPoolMember<MatchStatisticsOption> {
public:
    std::vector<Ref<Text>> labels;

    bool IsActive() const override { return Object().IsActive(); }
    void MarkAsActive() override { Object().SetActive(true); }
    void MarkAsDeactive() override { Object().SetActive(false); }
    std::shared_ptr<MatchStatisticsOption> Member() const override { return shown; }

    Task<> SetMember(std::shared_ptr<MatchStatisticsOption> option) override {
        shown = std::move(option);
        // Every label gets the same header, and a null option blanks them.
        for (const Ref<Text>& label : labels)
            label->SetText(shown ? shown->Header : "");
        co_return;
    }

private:
    std::shared_ptr<MatchStatisticsOption> shown;
};

} // namespace Velmora::MatchEngine::UI
