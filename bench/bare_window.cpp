// The bare peer of the program's start: a Qt 6 main window with nothing in it, shown
// maximised, as a program of the same build shows it. Given a text, the window shows that
// one line and nothing else: what drawing any text at all adds to a start (the font
// configuration read, a face opened, its glyphs drawn).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1) {
        window.setCentralWidget(new QLabel(QString::fromLocal8Bit(argv[1])));
    }
    window.showMaximized();
    return app.exec();
}
