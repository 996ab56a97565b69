// Preloaded into a Qt program by bench/startup.py: once the first paint of a window has
// been done and flushed, writes "painted" to standard output and ends the program at once,
// so that the time to that line and the peak resident size of the process are those of its
// start. It hooks in through Qt's start-up hook, as debugging tools do, and changes nothing
// in the program itself.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <unistd.h>

extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

constexpr int kStartupHook = 5; // QHooks::Startup, called when the application object exists

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen = true;
            // Queued: runs once this paint, and the flush that ends it, are done.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    static const char line[] = "painted\n";
                    (void)!write(STDOUT_FILENO, line, sizeof line - 1);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen = false;
};

void OnStartup() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

[[maybe_unused]] const bool installed = [] {
    qtHookData[kStartupHook] = reinterpret_cast<quintptr>(&OnStartup);
    return true;
}();

} // namespace
