// satsteam: properties of saturated water and steam.
#include "ui/common/display.hpp"
#include "ui/main/frm_water_and_steam.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!satsteam::display::Available(argc, argv)) {
        return 1; // said why on standard error
    }
    QApplication app(argc, argv);
    // Every window of the program is unloaded (deleted) by closing it, this one included.
    auto* window = new satsteam::FRMWATERANDSTEAM;
    window->show();
    return app.exec();
}
