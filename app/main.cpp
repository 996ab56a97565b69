// satsteam: properties of saturated water and steam.
#include "ui/main/frm_water_and_steam.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    satsteam::FRMWATERANDSTEAM window;
    window.show();
    return app.exec();
}
