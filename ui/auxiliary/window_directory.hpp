// The auxiliary windows as the main window opens them: each is loaded (created hidden) on
// first use, exists once at most, is shown modeless and without owner, and is unloaded
// (destroyed) by its close box or by the exit sequence.
#pragma once

#include "ui/common/auxiliary_windows.hpp"

namespace satsteam {

class WindowDirectory final : public AuxiliaryWindows {
public:
    void ShowHelp() override;
    void ShowAccuracy() override;
    void ShowAbout() override;
    void ShowReference(const QWidget& mainWindow, const QRect& controls,
                       const ResultsFeed& results) override;
    void ShowState(steam::UnitSystem mainSystem) override;

    /// After `mainWindow`, the help, accuracy, about, reference and state windows go, whatever
    /// their state, and the farewell window shows.
    void ExitSequence(QWidget& mainWindow) override;
};

} // namespace satsteam
