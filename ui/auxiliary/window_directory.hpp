// The auxiliary windows as the main window sees them: each is loaded (created hidden) on
// first use, exists once at most, is shown modeless and without owner, and is unloaded
// (destroyed) by its close box or by the exit sequence.
#pragma once

class QWidget;

namespace satsteam {
class FRMWATERANDSTEAM;
}

namespace satsteam::forms {

/// Loads the help window if needed, shows it and brings it to the front.
void ShowHelp();
/// The same for the accuracy window.
void ShowAccuracy();
/// The same for the about window.
void ShowAbout();

/// The same for the reference window, which follows the results `mainWindow` shows.
void ShowReference(FRMWATERANDSTEAM& mainWindow);

/// EXIT: unloads `mainWindow` (whose command is running, so it goes once that returns),
/// then the help, accuracy, about and reference windows whatever their state, and shows
/// the farewell window. The program does not end in between, when for a moment no window is open.
void ExitSequence(QWidget& mainWindow);

} // namespace satsteam::forms
