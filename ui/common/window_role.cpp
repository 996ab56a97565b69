#include "ui/common/window_role.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace satsteam::window_role {
namespace {

// Asked for each class of an object, the most derived first: only the program's windows,
// whose classes derive from QWidget directly, are answered here.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (!key.startsWith(QLatin1String("satsteam::FRM")) || !object->isWidgetType()) {
        return nullptr;
    }
    auto* window = static_cast<QWidget*>(object);
    const QMetaObject* base = window->metaObject()->superClass();
    if (!window->isWindow() || base != &QWidget::staticMetaObject) {
        return nullptr;
    }
    return new QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
}

} // namespace

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace satsteam::window_role
