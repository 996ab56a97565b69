#include "ui/common/access_key.hpp"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

namespace satsteam::access_key {
namespace {

// The access key reaches its button as a shortcut event, on which the button would start an
// animated click that ends about 100 ms later.
class ClickOnShortcut final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            return false;
        }
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

void ClickAtOnce(QAbstractButton& button) {
    button.installEventFilter(new ClickOnShortcut(&button));
}

} // namespace satsteam::access_key
