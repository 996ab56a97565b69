// What the UI test programs share: the platform they run on, quiet platform notes, and the
// windows of the program found and unloaded as the application's top-level widgets.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

/// Unloads every window left loaded, hidden or pending deletion.
inline void UnloadAll() {
    QWidgetList forms = QApplication::topLevelWidgets();
    forms.removeIf([](const QWidget* top) { return top->parentWidget() != nullptr; });
    qDeleteAll(forms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Runs the test object on the offscreen platform unless another one is asked for.
template <class Test> int Run(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace ui_support
