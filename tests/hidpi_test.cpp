// The windows on a high-density screen. The test runs this executable again, once at scale
// factor 1 and once at 2, each on an offscreen screen of the same size in logical pixels;
// each run opens every window and reports where each control lies and how large its text
// is, in device pixels. At factor 2 every control must cover exactly twice the pixels it
// covers at factor 1: the design's proportions kept, fonts scaled with the controls.
#include "ui/auxiliary/window_directory.hpp"
#include "ui/main/main_window.hpp"
#include "ui_support.hpp"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const kReportOption = "--report-layout";

// A control as a line of the report: where it lies in its window and its text's pixel
// size, both in device pixels.
struct Placed {
    QRect rect;
    int fontPixels = 0;

    friend bool operator==(const Placed&, const Placed&) = default;
};

QString Shown(const Placed& placed) {
    return QStringLiteral("(%1,%2 %3x%4 font %5)")
        .arg(placed.rect.x())
        .arg(placed.rect.y())
        .arg(placed.rect.width())
        .arg(placed.rect.height())
        .arg(placed.fontPixels);
}

QString Path(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        names.prepend(w->objectName());
    }
    return names.join(u'/');
}

void ReportWindow(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("not exposed: %s\n", qPrintable(window.objectName()));
        return;
    }
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(&window)) {
            continue;
        }
        const double ratio = widget->devicePixelRatioF();
        const QRect logical(widget == &window ? QPoint() : widget->mapTo(&window, QPoint()),
                            widget->size());
        const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                           qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        std::printf("%s %d %d %d %d %d\n", qPrintable(Path(widget)), device.x(), device.y(),
                    device.width(), device.height(),
                    qRound(QFontInfo(widget->font()).pixelSize() * ratio));
    }
}

// The child run: every window of the program, open at once, then the farewell window.
int ReportLayout(int argc, char* argv[]) {
    satsteam::WindowDirectory windows;
    QApplication app(argc, argv);
    ui_support::QuietPlatformNotes();
    ui_support::MessageBoxGuard messageBoxes; // opening the windows shows none
    std::printf("ratio %g\n", app.devicePixelRatio());
    QPointer<satsteam::FRMWATERANDSTEAM> main = new satsteam::FRMWATERANDSTEAM(windows);
    main->show();
    windows.ShowHelp();
    windows.ShowAccuracy();
    windows.ShowAbout();
    main->findChild<QAction*>(QStringLiteral("MNUIAPWS"))->trigger(); // as the menu opens it
    for (const char* form :
         {"FRMWATERANDSTEAM", "FRMHELP", "FRMACCURACY", "FRMABOUTME", "FRMREFERENCE"}) {
        ReportWindow(*ui_support::Form(QLatin1String(form)));
    }
    windows.ExitSequence(*main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReportWindow(*ui_support::Form(QStringLiteral("FRMENDME")));
    std::fflush(stdout);
    ui_support::UnloadAll();
    const QStringList unexpected = messageBoxes.takeUnexpected();
    for (const QString& box : unexpected) {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(box));
    }
    return unexpected.isEmpty() ? 0 : 1;
}

class HighDensityTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Runs the program's windows at `factor` on a screen of 1280 x 1024 logical pixels.
    QMap<QString, Placed> layoutAt(int factor, double* ratio) {
        const QString config = dir.filePath(QStringLiteral("screen-%1.json").arg(factor));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        // No frame margins: the offscreen platform keeps them in device pixels.
        file.write(QStringLiteral(R"({"windowFrameMargins": false,
            "screens": [{"name": "screen", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(1280 * factor)
                       .arg(1024 * factor)
                       .toUtf8());
        file.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
        environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        environment.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kReportOption)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            return {};
        }

        QMap<QString, Placed> placed;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2 && fields[0] == "ratio") {
                *ratio = fields[1].toDouble();
            } else if (fields.size() == 6) {
                placed.insert(QString::fromUtf8(fields[0]),
                              {QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                                     fields[4].toInt()),
                               fields[5].toInt()});
            } else if (!line.isEmpty()) {
                placed.insert(QString::fromUtf8(line), {});
            }
        }
        return placed;
    }

private slots:
    void everyControlScalesWithTheFactor() {
        QVERIFY(dir.isValid());
        double ratio1 = 0;
        double ratio2 = 0;
        const QMap<QString, Placed> at1 = layoutAt(1, &ratio1);
        const QMap<QString, Placed> at2 = layoutAt(2, &ratio2);
        QCOMPARE(ratio1, 1.0);
        QCOMPARE(ratio2, 2.0);
        QCOMPARE(at2.keys(), at1.keys());
        // Each of the six windows and the controls the layouts name.
        for (const char* form : {"FRMWATERANDSTEAM", "FRMHELP", "FRMACCURACY", "FRMABOUTME",
                                 "FRMREFERENCE", "FRMENDME"}) {
            QVERIFY2(at1.contains(QLatin1String(form)), form);
        }
        QVERIFY(at1.contains(
            QStringLiteral("FRMWATERANDSTEAM//qt_scrollarea_viewport//Frame5/Text1_16")));
        QVERIFY(at1.contains(QStringLiteral("FRMABOUTME/Frame1/Picture1")));
        QVERIFY(at1.contains(QStringLiteral("FRMREFERENCE/Grid1")));

        for (auto it = at1.cbegin(); it != at1.cend(); ++it) {
            const Placed& one = it.value();
            const Placed& two = at2.value(it.key());
            const Placed doubled{QRect(one.rect.topLeft() * 2, one.rect.size() * 2),
                                 one.fontPixels * 2};
            QVERIFY2(one.rect.isValid(), qPrintable(it.key()));
            QVERIFY2(two == doubled, qPrintable(QStringLiteral("%1: %2 at factor 2, %3 at 1")
                                                    .arg(it.key(), Shown(two), Shown(one))));
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kReportOption) == 0) {
        return ReportLayout(argc, argv);
    }
    QCoreApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
