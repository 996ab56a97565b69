#include "ui/auxiliary/help_window.hpp"

#include "ui/auxiliary/texts.hpp"
#include "ui/auxiliary/window_parts.hpp"
#include "ui/common/palette.hpp"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace satsteam {
namespace {

using window_parts::Place;

constexpr int kClientWidth = 9930; // twips
constexpr int kClientHeight = 4530;
constexpr Place kText2{0, 0, 9855, 4455};
constexpr Place kCmdOk{4080, 3840, 735, 495};

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

FRMHELP::FRMHELP(QWidget* parent) : QWidget(parent) {
    window_parts::SetUpWindow(*this, "FRMHELP", "PROPERTIES OF SATURATED STEAM AND WATER - HELP",
                              kClientWidth, kClientHeight, window_parts::TaskBar::NotListed);
    design::SetColours(*this, QPalette::Window, design::ButtonFace());

    Text2 = window_parts::AddTextBox(*this, "Text2", kText2,
                                     {.points = 13.5, .weight = design::Weight::Bold},
                                     texts::HelpText());
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    design::SetColours(*Text2, QPalette::Base, design::MenuBackground(), QPalette::Text,
                       palette::kBlue);
    Text2->installEventFilter(this);

    // Created after the text box, so that it lies above it and follows it in the focus order.
    CMDOK = new QPushButton(QStringLiteral("OK"), this);
    CMDOK->setObjectName(QStringLiteral("CMDOK"));
    CMDOK->setDefault(true);
    window_parts::SetPlace(*CMDOK, kCmdOk);
    connect(CMDOK, &QPushButton::clicked, this, &FRMHELP::CMDOK_Click);

    // OK is the cancel button as well: Esc presses it wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CMDOK, &QPushButton::click);
}

bool FRMHELP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key->key())) {
            // Enter presses the default button even in the text; Ctrl+Enter types a line.
            if (key->modifiers() & Qt::ControlModifier) {
                window_parts::InsertText(*Text2, QStringLiteral("\n")); // over any selection
            } else {
                CMDOK->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FRMHELP::CMDOK_Click() { hide(); }

} // namespace satsteam
