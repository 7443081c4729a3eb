/*
 * Registers three menu templates by name and builds the main menu. Its backdrop and controls get
 * separate canvases, and the single menu component is handed to the part builders, which store in
 * it the objects it works with.
 */
#include "Content/Menu/MenuScreens.h"

#include "Ads/NoxSafeArea.h"
#include "Content/Menu/MenuParts.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {
namespace {

void BuildMainMenu(SceneObject& root) {
    // The picture runs under any notch; the controls, on a canvas of their own, do not.
    SceneObject& backdrop = root.AddChild("Backdrop");
    // One below the controls' canvas, so that the picture stays behind them.
    Ui::Screen(backdrop, Theme::Order::Menu - 1).opaque = true;
    Ui::Backdrop(backdrop);

    SceneObject& canvas = root.AddChild("Canvas");
    Ui::Screen(canvas, Theme::Order::Menu);
    canvas.Add<NoxSafeArea>();
    auto& menu = canvas.Add<NoxUICanvasMainMenu>();
    SceneObject& safeArea = Ui::Group(canvas, Ui::Fill(), "Safe Area");
    AddStartScreen(safeArea, menu);
    AddTeamSelection(safeArea, menu);
    AddFormationPicker(canvas);
    AddMatchSettings(canvas, menu);
}

} // namespace

void RegisterMenuScreens() {
    RegisterTemplate(MainMenuTemplate, BuildMainMenu);
    RegisterTemplate("Canvas_CHOOSE_LANGUAGE", BuildLanguageChooser);
    RegisterTemplate("Canvas_CONFIGURATION", BuildConfiguration);
}

} // namespace Velmora::Content
