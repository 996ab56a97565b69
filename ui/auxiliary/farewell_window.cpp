#include "ui/auxiliary/farewell_window.hpp"

#include "ui/auxiliary/window_parts.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/steam_icon.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <array>

namespace satsteam {
namespace {

using window_parts::Place;

constexpr int kClientWidth = 6075; // twips
constexpr int kClientHeight = 2370;
// The window's pink shows only as strips at the right and the bottom.
constexpr Place kFrame1{0, 0, 6015, 2295};

struct Line {
    const char* name;
    const char* text;
    Place place;
};

constexpr std::array kLines{
    Line{"Text1", "STEAM AND WATER PROPERTIES ", {480, 360, 5055, 375}},
    Line{"Text2", "SOFT WARE", {1680, 720, 2535, 375}},
    Line{"Text3", "THANK YOU", {1800, 1440, 2295, 375}},
};

constexpr qint16 kRightButton = 2;

} // namespace

qint16 ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

FRMENDME::FRMENDME(QWidget* parent) : QWidget(parent) {
    window_parts::SetUpWindow(*this, "FRMENDME", "SOURCE TERM MODEL", kClientWidth, kClientHeight,
                              window_parts::TaskBar::NotListed);
    setWindowIcon(SteamIcon());
    design::SetColours(*this, QPalette::Window, palette::kPink);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    window_parts::SetPlace(*frame, kFrame1);
    design::SetColours(*frame, QPalette::Window, palette::kPeriwinkle);
    frame->installEventFilter(this);

    for (const Line& line : kLines) {
        auto* box = new QLineEdit(QLatin1String(line.text), frame);
        box->setObjectName(QLatin1String(line.name));
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setEnabled(false);
        window_parts::NameByWindowCaption(*box);
        box->setFont(design::Font({.points = 13.5, .weight = design::Weight::Bold}));
        design::SetColours(*box, QPalette::Base, palette::kLightYellow, QPalette::Text,
                           palette::kMagenta, design::Disabled::Greyed);
        window_parts::SetPlace(*box, line.place);
        // Presses over a disabled box reach its filter, though not the box itself.
        box->installEventFilter(this);
    }

    // A menu of the window's own that never shows in a menu bar: the window has none.
    MNUEND = new QMenu(QStringLiteral("END"), this);
    MNUEND->setObjectName(QStringLiteral("MNUEND"));
    MNUEXIT = MNUEND->addAction(QStringLiteral("EXIT"));
    MNUEXIT->setObjectName(QStringLiteral("MNUEXIT"));
    connect(MNUEXIT, &QAction::triggered, this, &FRMENDME::MNUEXIT_Click);
}

void FRMENDME::mousePressEvent(QMouseEvent* event) {
    MouseDown(ButtonCode(event->button()), event->globalPosition().toPoint());
}

bool FRMENDME::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        MouseDown(ButtonCode(press->button()), press->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FRMENDME::MouseDown(qint16 button, const QPoint& pointer) {
    if (button == kRightButton) {
        MNUEND->popup(pointer); // top-left corner at the pointer
    }
}

void FRMENDME::MNUEXIT_Click() {
    close(); // unloaded once this handler has returned
    QCoreApplication::exit(0);
}

} // namespace satsteam
