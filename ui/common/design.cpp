#include "ui/common/design.hpp"

#include "ui/common/palette.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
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
        struct Candidate {
            const char* family;
            int narrowedStretch;
        };
        constexpr std::array kCandidates{
            Candidate{kFace, 100},
            Candidate{"Microsoft Sans Serif", 100},
            Candidate{"Liberation Sans", 92},
            Candidate{"Arimo", 92},
            Candidate{"Arial", 92},
            Candidate{"Helvetica", 92},
        };
        // The installed families are searched by name first. Asking the database for each
        // name has fontconfig resolve it as an alias, a substitution per name that the
        // start can do without where one of them is installed as such.
        const QStringList installed = QFontDatabase::families();
        for (const Candidate& candidate : kCandidates) {
            if (installed.contains(QLatin1String(candidate.family), Qt::CaseInsensitive)) {
                return Face{QLatin1String(candidate.family), candidate.narrowedStretch};
            }
        }
        for (const Candidate& candidate : kCandidates) {
            if (QFontDatabase::hasFamily(QLatin1String(candidate.family))) {
                return Face{QLatin1String(candidate.family), candidate.narrowedStretch};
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

QColor GreyedText() { return palette::kGreyedText; }

QColor SystemWindow() {
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

QColor MenuBackground() {
    return QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window);
}

QPalette OwnPalette(const QWidget& widget) {
    // Built once for each palette the application gives a class of control: a window makes
    // many controls of a few classes, and setting every colour of a palette is dear. Keyed
    // by the palette itself, so a changed application palette is built anew.
    static QHash<qint64, QPalette> built;
    const QPalette base = QApplication::palette(&widget);
    if (const auto found = built.constFind(base.cacheKey()); found != built.cend()) {
        return *found;
    }
    QPalette palette = base;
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
    built.insert(base.cacheKey(), palette);
    return palette;
}

} // namespace satsteam::design
