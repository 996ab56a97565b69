// What every window of the program shares in its look: the design face and its stand-ins,
// colours that hold in every state of a control, and the twips of the layouts.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QWidget;

namespace satsteam::design {

/// The face every window was designed in.
inline constexpr const char* kFace = "MS Sans Serif";

/// The size of the main window's texts, which the reference window shares so that its table
/// reads as the main window's boxes do.
inline constexpr double kTextPoints = 8.25;

/// Twips per inch; at 96 dots per inch that is 15 twips to a pixel.
inline constexpr double kTwipsPerInch = 1440.0;

enum class Weight { Regular, Bold };

struct FontStyle {
    double points;
    Weight weight = Weight::Regular;
    bool underline = false;
    bool narrowed = false; // drawn narrower where a wider stand-in replaces the design face
};

/// The design face at `style`, or the first stand-in this machine has.
QFont Font(const FontStyle& style);

/// The design face at the text size, as the windows of tables and charts write their texts.
inline QFont TextFont(Weight weight = Weight::Regular) {
    return Font({.points = kTextPoints, .weight = weight});
}

/// Logical pixels of `widget`'s screen for a length in twips.
int Twips(const QWidget& widget, int twips);

/// A rectangle in twips, from the top-left corner of the container, in logical pixels.
QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height);

/// The text of every disabled control: a neutral grey, clearly not an enabled control's
/// colour, that reads at 4.5:1 or better on every background the windows give a disabled
/// text (white, the light cyan of a result, light blue, green, light yellow), also where the
/// thin strokes of a small regular text cover no pixel wholly. The platform's own disabled
/// grey is made for controls that do not matter at the moment, and is barely legible there.
QColor GreyedText();

/// Sets `role` in every colour group, so the colour also holds while the control is disabled
/// or its window is inactive.
void SetColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

enum class Disabled { KeepsColour, Greyed };

/// Gives `widget` a palette of its own with `back` in `backRole` and `text` in `textRole`
/// (each only if valid) in every state, except that a `Greyed` widget, while disabled, draws
/// its text in GreyedText. A window background is filled.
void SetColours(QWidget& widget, QPalette::ColorRole backRole, const QColor& back,
                QPalette::ColorRole textRole = QPalette::NoRole, const QColor& text = {},
                Disabled disabled = Disabled::KeepsColour);

/// The system colours the layouts name. The window background is the colour an editable
/// text box has by default, to which emptied boxes go back.
QColor SystemWindow();
QColor ButtonFace();
QColor MenuBackground();

/// A palette of the widget's own with every role set, so that a container's colours are not
/// handed down to the controls it holds; while disabled, its texts are in GreyedText.
QPalette OwnPalette(const QWidget& widget);

} // namespace satsteam::design
