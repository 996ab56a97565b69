#include "ui/common/lifetime.hpp"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace satsteam::lifetime {
namespace {

// Watches every object's events: only a window's hide or close asks for the check, and
// several of them before the event loop runs ask for one.
class LastWindowWatch : public QObject {
public:
    explicit LastWindowWatch(QApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Hide || type == QEvent::Close) && !checkPending_ &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            checkPending_ = true;
            QMetaObject::invokeMethod(this, &LastWindowWatch::check, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check() {
        checkPending_ = false;
        if (QGuiApplication::quitOnLastWindowClosed() && !AnyWindowOnScreen()) {
            QCoreApplication::quit();
        }
    }

    bool checkPending_ = false;
};

} // namespace

void EndWithLastWindow(QApplication& application) { new LastWindowWatch(application); }

bool AnyWindowOnScreen() {
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        // A minimised window keeps its visible state: only a hide clears it.
        if (top->isVisible() && type != Qt::Popup && type != Qt::ToolTip) {
            return true;
        }
    }
    return false;
}

} // namespace satsteam::lifetime
