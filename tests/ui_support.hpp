// What the UI test programs share: the platform they run on, quiet platform notes, the
// windows of the program found and unloaded as the application's top-level widgets, their
// menus chosen with the mouse, the guard against message boxes a test did not expect, and
// the main window each test of the windows starts from.
#pragma once

#include "ui/auxiliary/window_directory.hpp"
#include "ui/main/main_window.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ui_support {

// The offscreen platform warns of every window-manager request it cannot carry out.
inline QtMessageHandler testLogHandler = nullptr;

inline void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    testLogHandler(type, context, text);
}

/// Call from initTestCase: Qt Test installs its own message handler when it starts.
inline void QuietPlatformNotes() { testLogHandler = qInstallMessageHandler(DropPlatformNotes); }

/// The program's windows named `name` (menus and other windows held by a window are not
/// counted).
inline QWidgetList Forms(const QString& name) {
    QWidgetList forms = QApplication::topLevelWidgets();
    forms.removeIf([&](const QWidget* top) {
        return top->parentWidget() != nullptr || top->objectName() != name;
    });
    return forms;
}

/// The one loaded window named `name`, or null.
inline QWidget* Form(const QString& name) {
    const QWidgetList forms = Forms(name);
    return forms.size() == 1 ? forms.front() : nullptr;
}

enum class Which { Loaded, Visible };

/// The names of the program's windows, sorted: every loaded one, or the visible ones.
inline QStringList FormNames(Which which) {
    QStringList names;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->parentWidget() && (which == Which::Loaded || top->isVisible())) {
            names << top->objectName();
        }
    }
    names.sort();
    return names;
}

/// Clicks the command `item` of `window`'s menu bar with the mouse.
inline void ChooseMenuBarCommand(QMainWindow& window, const char* item) {
    QMenuBar* bar = window.menuBar();
    auto* command = window.findChild<QAction*>(QLatin1String(item));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(command).center());
}

/// Opens the menu `menu` of `window`'s menu bar with the mouse and clicks its item `item`;
/// false when the menu did not open or did not close again.
inline bool ChooseMenuItem(QMainWindow& window, const char* menu, const char* item) {
    QMenuBar* bar = window.menuBar();
    auto* opened = window.findChild<QMenu*>(QLatin1String(menu));
    auto* command = window.findChild<QAction*>(QLatin1String(item));
    if (!opened || !command) {
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(opened->menuAction()).center());
    if (!QTest::qWaitFor([&] { return opened->isVisible(); })) {
        return false;
    }
    QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(command).center());
    return QTest::qWaitFor([&] { return !opened->isVisible(); });
}

/// What a screen reader is told of `object`: its name, or another of its texts.
inline QString Spoken(QObject* object, QAccessible::Text text = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QStringLiteral("<not accessible>");
}

/// The names a screen reader gives the items of a menu or a menu bar.
inline QStringList SpokenItems(QWidget* menu) {
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; face && i < face->childCount(); ++i) {
        names << face->child(i)->text(QAccessible::Name);
    }
    return names;
}

/// The WCAG 2 contrast ratio of two colours, from 1 to 21.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// A text as its control draws it: the colour of its fullest pixel, what lies under that
/// pixel, and their contrast.
struct DrawnText {
    QColor colour;
    QColor under;
    double contrast = 0;
    int pixels = 0; // that the text changes
};

/// Grabs `control` as it is and again while `hide` has taken its text away (`show` puts
/// it back): the pixels that differ are the text's, and the one that stands out most from
/// the same pixel without the text gives its colour. Measured on the drawn pixels, not on
/// the palette, which a style may ignore.
template <class Hide, class Show> DrawnText GrabText(QWidget& control, Hide hide, Show show) {
    const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    hide();
    const QImage hidden = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    show();
    DrawnText text;
    for (int y = 0; y < shown.height() && shown.size() == hidden.size(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == hidden.pixel(x, y)) {
                continue;
            }
            ++text.pixels;
            const QColor colour(shown.pixel(x, y));
            const QColor under(hidden.pixel(x, y));
            if (const double contrast = ContrastRatio(colour, under); contrast > text.contrast) {
                text.colour = colour;
                text.under = under;
                text.contrast = contrast;
            }
        }
    }
    return text;
}

/// What is wrong with a greyed text drawn on `back` (empty when nothing is): it must read
/// at 4.5:1 (WCAG 2 AA) and be a neutral grey, neither black nor white, far from the colour
/// `enabled` of the same text when enabled.
inline QString GreyedTextFault(const DrawnText& text, const QColor& back, const QColor& enabled) {
    const auto shown = [](const QColor& c) {
        return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    const int low = std::min({text.colour.red(), text.colour.green(), text.colour.blue()});
    const int high = std::max({text.colour.red(), text.colour.green(), text.colour.blue()});
    const int fromEnabled = std::abs(text.colour.red() - enabled.red()) +
                            std::abs(text.colour.green() - enabled.green()) +
                            std::abs(text.colour.blue() - enabled.blue());
    QString fault;
    if (text.pixels == 0) {
        fault = QStringLiteral("no text drawn");
    } else if (text.under != back) {
        fault = QStringLiteral("drawn on %1, not on %2").arg(shown(text.under), shown(back));
    } else if (text.contrast < 4.5) {
        fault = QStringLiteral("%1 on %2 reads at %3:1")
                    .arg(shown(text.colour), shown(back))
                    .arg(text.contrast, 0, 'f', 2);
    } else if (high - low > 12 || low < 40 || high > 215 || fromEnabled < 120) {
        fault = QStringLiteral("%1 is not a grey apart from the enabled %2")
                    .arg(shown(text.colour), shown(enabled));
    }
    return fault;
}

/// What a message box showed before the test closed it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okOnly = false; // the standard OK button alone, without an icon of its own
    bool modal = false;
};

/// Watches for message boxes while a test runs, from the event loop of the test and from
/// that of every modal box. A box the test expects (expect) is read and closed with its OK
/// button, as a user would close it; any other is closed at once and recorded, so that a
/// test fails on it (VerifyNoUnexpectedBoxes) instead of hanging. Create it once the
/// application exists.
class MessageBoxGuard {
public:
    MessageBoxGuard() {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { watch(); });
        timer_.start(5);
    }
    MessageBoxGuard(const MessageBoxGuard&) = delete;
    MessageBoxGuard& operator=(const MessageBoxGuard&) = delete;

    /// Runs `act`, which must open exactly one message box, at once or soon after, and
    /// returns what the box showed once it is closed again; nothing if none appeared.
    template <class Act> std::optional<SeenBox> expect(Act&& act) {
        seen_.reset();
        expecting_ = true;
        act();
        (void)QTest::qWaitFor([&] { return seen_.has_value(); }, 3000);
        expecting_ = false;
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; });
        return seen_;
    }

    /// The boxes closed unexpected since the last call, as "title: text".
    QStringList takeUnexpected() { return std::exchange(unexpected_, {}); }

private:
    void watch() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        if (!expecting_ || seen_) {
            unexpected_ << box->windowTitle() + QStringLiteral(": ") + box->text();
            box->done(0);
            return;
        }
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
        seen.okOnly = box->standardButtons() == QMessageBox::Ok && box->buttons().size() == 1 &&
                      box->button(QMessageBox::Ok)->icon().isNull();
        seen.modal = box->isModal();
        seen_ = seen;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer timer_;
    bool expecting_ = false;
    std::optional<SeenBox> seen_;
    QStringList unexpected_;
};

/// Call from cleanup: fails the test on every message box it did not expect.
inline void VerifyNoUnexpectedBoxes(MessageBoxGuard& guard) {
    const QStringList boxes = guard.takeUnexpected();
    QVERIFY2(boxes.isEmpty(),
             qPrintable(QStringLiteral("unexpected message boxes:\n") + boxes.join(u'\n')));
}

/// Makes another window of the program the active one, then `window` again, as a user does who
/// comes back to it. False where either window did not become active.
inline bool LeaveAndComeBack(QWidget& window) {
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window of the program"));
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other)) {
        return false;
    }
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

/// Shows `window` and waits until it is the active window, as each test of a window starts.
/// Activated explicitly: an X server without a window manager activates nothing.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

/// Unloads every window left loaded, hidden or pending deletion.
inline void UnloadAll() {
    QWidgetList forms = QApplication::topLevelWidgets();
    forms.removeIf([](const QWidget* top) { return top->parentWidget() != nullptr; });
    qDeleteAll(forms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// The test objects of the windows derive from this: each case starts from a new main
/// window with the program's auxiliary windows behind its menus, shown and active, under the
/// guard against message boxes; it ends with every window unloaded, and fails on each box it
/// did not expect. A test that starts otherwise has its own init, calling startCase.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    QPointer<satsteam::FRMWATERANDSTEAM> window; // the window unloads itself when closed
    MessageBoxGuard messageBoxes;

    /// A new main window, loaded as the program loads it, not yet shown.
    satsteam::FRMWATERANDSTEAM* loadMainWindow() {
        window = new satsteam::FRMWATERANDSTEAM(windows_);
        return window;
    }

    /// What init does: false where the new main window did not become active.
    bool startCase() {
        (void)messageBoxes.takeUnexpected(); // each case answers for its own
        return ShowActive(*loadMainWindow());
    }

    /// Makes the main window the active one again, as a user does who clicks it.
    void activateMain() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
    }

private slots:
    void initTestCase() { QuietPlatformNotes(); }
    void init() { QVERIFY(startCase()); }
    void cleanup() {
        UnloadAll(); // the main window, and what EXIT or a menu left open
        VerifyNoUnexpectedBoxes(messageBoxes);
    }

private:
    satsteam::WindowDirectory windows_;
};

/// Makes Qt start on the offscreen platform unless another one is asked for.
inline void OffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

/// Runs the test object on the offscreen platform unless another one is asked for.
template <class Test> int Run(int argc, char* argv[]) {
    OffscreenUnlessAsked();
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace ui_support
