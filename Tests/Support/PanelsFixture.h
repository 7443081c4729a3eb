#pragma once

#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/UI/MatchThemes/UpcomingMatchPanel.h"
#include "Code/UI/Panels/MainMenuPanel.h"
#include "Content/Scenes/LastingRoot.h"
#include "Tests/Support/InterfaceFixture.h"

namespace Velmora::Testing {

/// The real interface sets on the lasting root, without the shell's menu in front of them.
class PanelsFixture : public InterfaceFixture {
protected:
    using MainMenuPanel = UI::Panels::MainMenuPanel;
    using UpcomingMatchPanel = UI::MatchThemes::UpcomingMatchPanel;

    PanelsFixture() {
        runtime.drawing = false;
        Scenes::Register("SCENE_MATCH_START_2", [] {});
    }

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    template <class T>
    static T& The() {
        return *Ref<T>(Scenes::Find<T>());
    }

    template <class T>
    static bool IsOpen() {
        const T* panel = Scenes::Find<T>();
        return panel && panel->IsActive() && panel->canvasGroup->alpha == 1;
    }

    /// Throws when the condition has not come about within that many real seconds.
    void RunUntil(const std::function<bool()>& isDone, float seconds = 10) {
        for (int frames = RoundToInt(seconds / FrameTime); !isDone(); RunFrames(1))
            if (--frames < 0)
                throw std::runtime_error("Waited in vain.");
    }

    /// Until the panel is open, and whatever came before it has faded away.
    template <class T>
    T& AwaitPanel() {
        RunUntil(IsOpen<T>);
        RunFor(0.3F);
        return The<T>();
    }

    MainMenuPanel& OpenMenu() {
        Content::CreateLastingRoot();
        return AwaitPanel<MainMenuPanel>();
    }

    /// Brazil against New Zealand, up to the pre-match panel.
    UpcomingMatchPanel& AnnounceMatch() {
        MainMenuPanel& menu = OpenMenu();
        menu.homeTeam->SetTeam(Nox_STATICS::getTeamIndex(Nox_STATICS::TEAMS::BRAZIL));
        menu.awayTeam->SetTeam(Nox_STATICS::getTeamIndex(Nox_STATICS::TEAMS::NEW_ZEALAND));
        menu.Play();
        return AwaitPanel<UpcomingMatchPanel>();
    }

    void AwaitKickOff() {
        using namespace MatchEngine;
        RunUntil([] {
            const MatchManager* match = MatchManager::Current();
            return match &&
                   (match->MatchFlags == MatchStatus::WaitingForKickOff || match->MatchFlags == MatchStatus::Playing);
        });
    }

    /// Clicks the middle of the object of that name, or of its descendant of the second name.
    void Click(std::string_view name, std::string_view part = {}) {
        const Ref<SceneObject> object = Scenes::FindObject(name);
        const Ref<SceneObject> target = part.empty() ? object.Get() : object->FindChild(part);
        ClickAt(CenterOf(*target));
        RunFor(0.3F);
    }

    /// Presses and releases buttons of the gamepad, one after another.
    void Press(std::initializer_list<Control> buttons) {
        for (const Control button : buttons) {
            Devices::Press(Device::Gamepad(), button);
            RunFrames(2);
            Devices::Release(Device::Gamepad(), button);
            RunFor(0.3F);
        }
    }
};

} // namespace Velmora::Testing
