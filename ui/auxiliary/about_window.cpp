#include "ui/auxiliary/about_window.hpp"

#include "ui/auxiliary/texts.hpp"
#include "ui/auxiliary/window_parts.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/steam_icon.hpp"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace satsteam {
namespace {

using window_parts::Place;

constexpr int kClientWidth = 6930; // twips
constexpr int kClientHeight = 6945;
// The frame is larger than the client area, so that it covers all of it.
constexpr Place kFrame1{0, 0, 6975, 7095};
constexpr Place kPicture1{0, 0, 6975, 4575};
// Its top edge lies 135 twips inside the picture box, which it covers there.
constexpr Place kText1{0, 4440, 6975, 1815};
constexpr Place kLabel1{0, 6240, 6975, 735};

} // namespace

FRMABOUTME::FRMABOUTME(QWidget* parent) : QWidget(parent) {
    window_parts::SetUpWindow(*this, "FRMABOUTME", "ABOUT...", kClientWidth, kClientHeight,
                              window_parts::TaskBar::NotListed);
    setWindowIcon(SteamIcon());

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    window_parts::SetPlace(*frame, kFrame1);
    design::SetColours(*frame, QPalette::Window, design::ButtonFace());

    // The photograph is larger than its box and shows from its top-left corner.
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/satsteam/steam-jets.jpg")));
    picture->setAccessibleName(QStringLiteral("STEAM JETS"));
    window_parts::SetPlace(*picture, kPicture1);

    QPlainTextEdit* credit = window_parts::AddTextBox(
        *frame, "Text1", kText1,
        {.points = 9.75, .weight = design::Weight::Bold, .underline = true}, texts::CreditText());
    credit->setFrameShape(QFrame::NoFrame);
    credit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    credit->setEnabled(false);
    design::SetColours(*credit, QPalette::Base, palette::kGreen, QPalette::Text, palette::kBlue,
                       design::Disabled::Greyed);

    auto* thanks = new QLabel(QStringLiteral("THANK FOR YOUR INTEREST"), frame);
    thanks->setObjectName(QStringLiteral("Label1"));
    thanks->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    thanks->setFont(design::Font({.points = 12, .weight = design::Weight::Bold}));
    design::SetColours(*thanks, QPalette::Window, palette::kGreen, QPalette::WindowText,
                       palette::kBlue);
    window_parts::SetPlace(*thanks, kLabel1);
}

} // namespace satsteam
