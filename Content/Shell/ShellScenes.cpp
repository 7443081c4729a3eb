/*
 * Assembles the shell's scene objects from templates and components. RegisterShell makes the
 * templates known by name, and the other public functions put objects into a scene.
 * AddMenuInjector fetches the match starter by the path it was registered under, so registration
 * has to come first. TitleCard is shared by the start-up scene and the match starter, which differ
 * in the caption and in the component that goes with it.
 */
#include "Content/Shell/ShellScenes.h"

#include "Content/Interface/Kit.h"
#include "Content/Match/PitchLayout.h"
#include "Content/Menu/MenuScreens.h"
#include "Content/Shell/Adverts.h"
#include "Content/Shell/Announcements.h"
#include "Content/Shell/MatchHud.h"
#include "Content/Shell/MatchReports.h"
#include "Content/Shell/TouchControls.h"
#include "Scripts/NoxBrenicMenuInjector.h"
#include "Scripts/NoxFirstScene.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/NoxStartMatch.h"

namespace Velmora::Content {
namespace {

constexpr const char* MatchStarterPath = "NoxStartMatch";

Canvas& TitleCard(SceneObject& root, const std::string& captionKey) {
    Canvas& canvas = Ui::Screen(root, Theme::Order::Menu);
    canvas.opaque = true;
    Ui::Backdrop(root);
    Ui::Picture(root, Ui::Center(0, 60, 1036, 294), Ui::Art("Menu/Logo"));
    Ui::Label(root, Ui::Center(0, -270, 1200, 64), captionKey, Theme::Sized(Theme::Action, 44));
    return canvas;
}

void BuildMatchStarter(SceneObject& root) {
    root.Add<NoxStartMatch>().canvasBlack = TitleCard(root, "PREPARING_MATCH");
    Ui::Modal(root);
}

} // namespace

void BuildFirstScene() {
    SceneObject::Create("Start-up").Add<NoxFirstScene>();
    TitleCard(SceneObject::Create("Title card"), "Tagline");
}

void AddMatchShell() {
    constexpr float Middle = PitchLayout::Width / 2.0F;
    SceneObject& root = SceneObject::Create("Match shell");
    auto& shell = root.Add<NoxMatchManager>();
    // The limits stand one unit beyond either end of the pitch's length, halfway across its width.
    shell.limit0 = root.AddChild("Limit 0", {-1, 0, Middle});
    shell.limit1 = root.AddChild("Limit 1", {PitchLayout::Length + 1, 0, Middle});
    // Starts slowly and then speeds up: a tenth at 0.35, just over half at 0.65, and complete at
    // 0.85.
    shell.closingCurve = {{0, 0}, {0.35F, 0.1F}, {0.65F, 0.55F}, {0.85F, 1}};
    AddInMatchBar();
}

void RegisterShell() {
    RegisterTemplate(MatchStarterPath, BuildMatchStarter);
    RegisterMinimap();
    RegisterAnnouncements();
    RegisterMatchReports();
    RegisterTouchControls();
    RegisterAdverts();
}

void AddMenuInjector() {
    auto& injector = SceneObject::Create("Menu injector").Add<NoxBrenicMenuInjector>();
    injector.noxMainMenu = Resources::Load<ObjectTemplate>(MainMenuTemplate);
    injector.noxMatchStarter = Resources::Load<ObjectTemplate>(MatchStarterPath);
}

} // namespace Velmora::Content
