// The controls of a window by their objectName, kept as they are made, so that the window's
// tables (its layout, the unit captions, the labels of each box) can name them. A name that
// no control has, one given twice, or a control of another type than asked for is a fault
// in those tables: it stops the program with the name, in release builds too, instead of
// leaving a null pointer behind.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace satsteam {

class ControlMap {
public:
    void add(const QString& name, QWidget* widget) {
        if (!widget || widgets_.contains(name)) {
            qFatal("main window: %s control named \"%s\"", widget ? "a second" : "a null",
                   qPrintable(name));
        }
        widgets_.insert(name, widget);
    }

    /// The control named `name`, which must exist and be a `Widget`.
    template <class Widget> Widget* get(const QString& name) const {
        QWidget* widget = widgets_.value(name);
        if (!widget) {
            qFatal("main window: no control named \"%s\"", qPrintable(name));
        }
        auto* typed = qobject_cast<Widget*>(widget);
        if (!typed) {
            qFatal("main window: control \"%s\" is a %s, not a %s", qPrintable(name),
                   widget->metaObject()->className(), Widget::staticMetaObject.className());
        }
        return typed;
    }

private:
    QHash<QString, QWidget*> widgets_;
};

} // namespace satsteam
