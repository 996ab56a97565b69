#include "ui/main/client_area.hpp"

#include <QApplication>

namespace satsteam {

ClientArea::ClientArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);   // the controls keep their places, however large the window
    setFocusPolicy(Qt::NoFocus); // not a stop of the window's focus order
    setWidget(new QWidget);

    // However the focus moves (Tab, an access key, a handler), the control that takes it
    // comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && controls()->isAncestorOf(now)) {
            ensureWidgetVisible(now);
        }
    });
}

void ClientArea::fitToControls() {
    const QRect extent = controls()->childrenRect();
    controls()->resize(extent.right() + 1, extent.bottom() + 1);
}

} // namespace satsteam
