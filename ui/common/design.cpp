#include "ui/common/design.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QLatin1String>
#include <QWidget>

#include <array>

namespace satsteam::design {
namespace {

struct Face {
    QString family;
    int narrowedStretch; // percent of the face's own width for texts fitted to the design face
};

// "MS Sans Serif" where the machine has it, else the first stand-in present. Texts fitted
// tightly to their controls in the design face, which is narrower than any stand-in, are
// drawn narrowed by a stand-in; other texts keep the face's own width, so that they wrap
// where their blanks put the break.
Face DesignFace() {
    static const Face face = [] {
        for (const char* design : {kFace, "Microsoft Sans Serif"}) {
            if (QFontDatabase::hasFamily(QLatin1String(design))) {
                return Face{QLatin1String(design), 100};
            }
        }
        for (const char* standIn : {"Liberation Sans", "Arimo", "Arial", "Helvetica"}) {
            if (QFontDatabase::hasFamily(QLatin1String(standIn))) {
                return Face{QLatin1String(standIn), 92};
            }
        }
        return Face{QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), 92};
    }();
    return face;
}

constexpr std::array kColourGroups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

constexpr std::array kTextRoles{QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

} // namespace

QFont Font(const FontStyle& style) {
    const Face face = DesignFace();
    QFont font(face.family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(style.points);
    font.setStretch(style.narrowed ? face.narrowedStretch : 100);
    font.setBold(style.weight == Weight::Bold);
    font.setUnderline(style.underline);
    return font;
}

int Twips(const QWidget& widget, int twips) {
    return qRound(twips * widget.logicalDpiX() / kTwipsPerInch);
}

QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height) {
    return {Twips(widget, left), Twips(widget, top), Twips(widget, width), Twips(widget, height)};
}

void SetColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (const auto group : kColourGroups) {
        palette.setColor(group, role, colour);
    }
}

void SetColours(QWidget& widget, QPalette::ColorRole backRole, const QColor& back,
                QPalette::ColorRole textRole, const QColor& text, Disabled disabled) {
    QPalette palette = OwnPalette(widget);
    if (back.isValid()) {
        SetColour(palette, backRole, back);
        widget.setAutoFillBackground(backRole == QPalette::Window);
    }
    if (text.isValid()) {
        SetColour(palette, textRole, text);
        if (disabled == Disabled::Greyed) {
            palette.setColor(QPalette::Disabled, textRole, GreyedText());
        }
    }
    widget.setPalette(palette);
}

QColor GreyedText() { return {72, 72, 72}; }

QColor SystemWindow() {
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

QColor MenuBackground() {
    return QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window);
}

QPalette OwnPalette(const QWidget& widget) {
    QPalette palette = QApplication::palette(&widget);
    for (const auto group : kColourGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole) {
                palette.setColor(group, r, palette.color(group, r));
            }
        }
    }
    for (const auto role : kTextRoles) {
        palette.setColor(QPalette::Disabled, role, GreyedText());
    }
    return palette;
}

} // namespace satsteam::design
