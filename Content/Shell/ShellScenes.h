#pragma once

namespace Velmora::Content {

/// The shell's screens over a match, its touch controls, its match starter and its adverts.
void RegisterShell();

/// The start-up component behind a title card.
void BuildFirstScene();
/// For a stadium scene: the match shell and the in-match bar.
void AddMatchShell();
/// For a menu scene: puts the shell's main menu in front.
void AddMenuInjector();

} // namespace Velmora::Content
