// The auxiliary windows as the main window opens them, and the exit sequence that closes
// them all: the main window asks for them by what they are, and the program's start hands it
// the windows that answer (ui/auxiliary's WindowDirectory).
#pragma once

#include "engine/units.hpp"

class QRect;
class QWidget;

namespace satsteam {

class ResultsFeed;

class AuxiliaryWindows {
public:
    virtual ~AuxiliaryWindows() = default;

    /// Shows the help window and brings it to the front.
    virtual void ShowHelp() = 0;
    /// The same for the accuracy window.
    virtual void ShowAccuracy() = 0;
    /// The same for the about window.
    virtual void ShowAbout() = 0;

    /// The same for the reference window, which follows `results`. Shown for the first time,
    /// it is placed beside `controls`, the main window's controls in global coordinates, on
    /// the screen of `mainWindow`.
    virtual void ShowReference(const QWidget& mainWindow, const QRect& controls,
                               const ResultsFeed& results) = 0;

    /// The same for the state window. Loaded for the first time, it opens on the units of
    /// `mainSystem`, the main window's, unless it has a choice of its own from before.
    virtual void ShowState(steam::UnitSystem mainSystem) = 0;

    /// EXIT: unloads `mainWindow` (whose command is running, so it goes once that returns)
    /// and every auxiliary window, and shows the farewell window. The program does not end in
    /// between, when for a moment no window is open.
    virtual void ExitSequence(QWidget& mainWindow) = 0;

protected:
    AuxiliaryWindows() = default;
    AuxiliaryWindows(const AuxiliaryWindows&) = default;
    AuxiliaryWindows& operator=(const AuxiliaryWindows&) = default;
};

} // namespace satsteam
