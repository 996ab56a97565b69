#include "ui/auxiliary/accuracy_window.hpp"

#include "ui/auxiliary/texts.hpp"
#include "ui/auxiliary/window_parts.hpp"
#include "ui/common/palette.hpp"

#include <QPlainTextEdit>

namespace satsteam {
namespace {

using window_parts::Place;

constexpr int kClientWidth = 10590; // twips
constexpr int kClientHeight = 7005;
// The box runs 105 twips past the right edge of the client area, as designed.
constexpr Place kText1{120, 0, 10575, 6975};

} // namespace

FRMACCURACY::FRMACCURACY(QWidget* parent) : QWidget(parent) {
    window_parts::SetUpWindow(*this, "FRMACCURACY", "ACCURACY OF RESULTS - A GLANCE", kClientWidth,
                              kClientHeight, window_parts::TaskBar::Listed);
    design::SetColours(*this, QPalette::Window, design::ButtonFace());

    QPlainTextEdit* text = window_parts::AddTextBox(*this, "Text1", kText1,
                                                    {.points = 12, .weight = design::Weight::Bold},
                                                    texts::AccuracyText());
    text->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    design::SetColours(*text, QPalette::Base, palette::kPaleCyan, QPalette::Text, palette::kBlue);
    setFocusProxy(text); // the text takes the focus when the window opens
    text->setFocus();
}

} // namespace satsteam
