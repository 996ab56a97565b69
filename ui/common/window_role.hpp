// How screen readers announce the program's own windows. Qt takes a window made of a plain
// widget for a client area, which AT-SPI calls a filler, so that a screen reader does not
// say that a window opened; these windows are told to be windows, and the ones made as
// dialogs dialogs, as the main window is one already.
#pragma once

namespace satsteam::window_role {

/// Gives every window of the program whose class is named FRM... the role of a window, or
/// of a dialog for one of dialog type. Call before such a window is first shown; calling it
/// again does nothing.
void Install();

} // namespace satsteam::window_role
