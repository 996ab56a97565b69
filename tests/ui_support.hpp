// What the UI test programs share: the platform they run on, quiet platform notes, and the
// windows of the program found and unloaded as the application's top-level widgets.
#pragma once

#include <QApplication>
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
