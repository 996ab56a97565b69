// The main window's client area. Its controls lie at their design positions, which reach
// below the design client area and beyond a small screen: where the window is smaller than
// the layout the area scrolls, with a scroll bar only on the side that does not fit, and a
// control that takes the focus is scrolled into view.
#pragma once

#include <QScrollArea>

namespace satsteam {

class ClientArea : public QScrollArea {
public:
    explicit ClientArea(QWidget* parent = nullptr);

    /// What the controls are placed on, from the top-left corner of the layout.
    QWidget* controls() const { return widget(); }

    /// Makes the scrolled extent that of the controls placed so far.
    void fitToControls();
};

} // namespace satsteam
