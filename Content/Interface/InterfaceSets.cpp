/*
 * Puts together the interface's panels into two templates, one for the menus and one for a match,
 * and builds the navigation cursor for gamepads. The builders receive a root object and hang each
 * panel below it. The cursor is not a template: AddSnapNavigation builds it directly under the
 * root it is given.
 */
#include "Content/Interface/InterfaceSets.h"

#include "Code/UI/GamepadInput/SnapManager.h"
#include "Code/UI/Utilities/DontDestroy.h"
#include "Content/Interface/Kit.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/SnapCursor.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {

namespace {

void BuildGeneralSet(SceneObject& set) {
    set.Add<DontDestroy>();
    AddMainMenuPanel(set);
    AddLoadingPanel(set);
    AddLogoLoadingScreen(set);
    AddErrorPanel(set);
}

// Has loading and error panels of its own, separate from those in the general set.
void BuildMatchSet(SceneObject& set) {
    set.Add<DontDestroy>();
    AddBroadcastCorner(set);
    AddBigScorePanel(set);
    AddUpcomingMatchPanel(set);
    AddStatisticsPanel(set);
    AddPausePanel(set);
    AddLoadingPanel(set);
    AddMatchLoadingScreen(set);
    AddErrorPanel(set);
}

void BuildSnapNavigation(SceneObject& object) {
    // No scaler: the snap manager places the cursor in screen pixels.
    auto& canvas = object.AddChild("CursorPanel").Add<Canvas>();
    canvas.sortingOrder = Theme::Order::SnapCursor;
    // Only the canvas is switched off. The manager sits on the parent object, so it stays active
    // while its cursor is hidden.
    canvas.Object().SetActive(false);

    // Anchoring to the lower left corner makes the cursor's position count from the screen's
    // origin. BottomLeft would also put the pivot in the cursor's corner, so it is moved to the
    // middle to centre the cursor on its position. The size starts at zero.
    Ui::Box box = Ui::BottomLeft(0, 0, 0, 0);
    box.pivot = Vector2{0.5F};
    auto& cursor = Ui::Group(canvas, box, "Cursor").Add<SnapCursor>();
    // Stretched over the cursor, so the ring follows whatever size the cursor is given.
    cursor.ring = Ui::Block(cursor, Ui::Fill(), Theme::White);
    cursor.ring->Object().SetActive(false);

    auto& manager = object.Add<UI::GamepadInput::SnapManager>();
    manager.gamepadCursorPanel = canvas.Object();
    manager.gamepadCursor = cursor.Object().Get<RectTransform>();
}

} // namespace

void RegisterInterfaceSets() {
    RegisterTemplate(GeneralInterfacePath, BuildGeneralSet);
    RegisterTemplate(MatchInterfacePath, BuildMatchSet);
    RegisterPreMatchParts();
    RegisterScorerRow();
}

void AddSnapNavigation(SceneObject& lastingRoot) {
    SceneObject::Build("SnapManager", &lastingRoot, BuildSnapNavigation);
}

} // namespace Velmora::Content
