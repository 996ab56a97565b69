// When the program ends: once none of its windows is left on screen, however the last one
// went. Qt's own rule reacts only to a window being closed, so a program whose last window
// was hidden (the help window's OK) would run on with nothing to show.
#pragma once

class QApplication;

namespace satsteam::lifetime {

/// Makes `application` quit once, after any of its windows was hidden or closed, no window
/// is visible but pop-up menus and tool tips; a minimised window is still on screen. The
/// check waits for the event loop, so a handler that hides one window and then shows
/// another does not end the program in between. Call once, before the event loop starts;
/// it does nothing while quitOnLastWindowClosed is off.
void EndWithLastWindow(QApplication& application);

/// Whether a window of the program other than a pop-up menu or tool tip is visible.
bool AnyWindowOnScreen();

} // namespace satsteam::lifetime
