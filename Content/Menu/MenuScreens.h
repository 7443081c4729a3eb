#pragma once

namespace Velmora::Content {

inline constexpr const char* MainMenuTemplate = "Canvas_MAIN_MENU";

/// The templates of the main menu, "Canvas_CHOOSE_LANGUAGE" and "Canvas_CONFIGURATION".
void RegisterMenuScreens();

} // namespace Velmora::Content
