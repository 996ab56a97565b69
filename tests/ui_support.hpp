// What the UI test programs share: the platform they run on, quiet platform notes, and the
// windows of the program found and unloaded as the application's top-level widgets.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWidget>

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
