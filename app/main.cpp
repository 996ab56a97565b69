// satsteam: properties of saturated water and steam.
#include "ui/auxiliary/window_directory.hpp"
#include "ui/common/display.hpp"
#include "ui/common/lifetime.hpp"
#include "ui/main/main_window.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!satsteam::display::Available(argc, argv)) {
        return 1; // said why on standard error
    }
    // The auxiliary windows the main window opens; made first, so that they outlive it.
    satsteam::WindowDirectory windows;
    QApplication app(argc, argv);
    // It ends when no window is left on screen, closed or only hidden.
    satsteam::lifetime::EndWithLastWindow(app);
    // Every window of the program is unloaded (deleted) by closing it, this one included.
    auto* window = new satsteam::FRMWATERANDSTEAM(windows);
    window->show();
    return app.exec();
}
