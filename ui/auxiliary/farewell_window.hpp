// The farewell window the exit sequence leaves open: three lines of thanks, and a hidden
// menu that a right press anywhere over the window opens, whose EXIT ends the program.
#pragma once

#include <QWidget>
#include <QtGlobal>

class QAction;
class QMenu;
class QMouseEvent;

namespace satsteam {

/// The code a mouse-down handler receives for a pressed button: 1 left, 2 right,
/// 4 middle, 0 for any other.
qint16 ButtonCode(Qt::MouseButton button);

class FRMENDME : public QWidget {
    Q_OBJECT

public:
    explicit FRMENDME(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The one handler of a press over the window, its frame or any of its texts; only the
    // button matters, neither the modifier keys nor where in the window.
    void MouseDown(qint16 button, const QPoint& pointer);
    void MNUEXIT_Click();

    QMenu* MNUEND = nullptr;
    QAction* MNUEXIT = nullptr;
};

} // namespace satsteam
