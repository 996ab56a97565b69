// The bare peer of the program's start: a Qt 6 main window with nothing in it, shown
// maximised, as a program of the same build shows it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return app.exec();
}
