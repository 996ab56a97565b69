// The main window's fixed layout, written once as data: one row per control, in twips
// (1/1440 inch) from the top-left corner of its container, with its caption, its colours and
// what it is at start (enabled, taking the focus, its tool tip). The window builds its
// controls from these rows in one pass, so the layout can be checked against its design line
// by line.
#pragma once

#include "engine/units.hpp"
#include "ui/common/palette.hpp"

#include <QColor>

#include <span>

namespace satsteam::main_layout {

enum class Kind {
    Frame,        // a captioned group of controls
    TextBox,      // a member of the Text1 array; entries 0 and 1, results 2 to 16
    CaptionLabel, // names the quantity of the box beside it: fixed border, centred, wrapping
    UnitLabel,    // the unit of the box beside it: no border, left-aligned
    PlainLabel,   // the "OR" between the two entries, disabled by its row
    ComboBox,     // the temperature scale, with an editable text part
    Line,         // a straight line from (left, top) to (left + width, top + height)
    Button,       // a push button on the window
};

enum class Paint { Unset, Rgb, SystemWindow, SystemButtonFace };

/// A colour of the palette, a system colour, or none set (the control's own).
struct Colour {
    constexpr Colour() = default;
    constexpr Colour(Paint paint) : paint(paint) {}
    constexpr Colour(const QColor& rgb) : paint(Paint::Rgb), rgb(rgb) {}

    Paint paint = Paint::Unset;
    QColor rgb = {}; ///< for Paint::Rgb
};

inline constexpr Colour kUnset{};
inline constexpr Colour kSystemWindow{Paint::SystemWindow};
inline constexpr Colour kSystemButtonFace{Paint::SystemButtonFace};

/// What a control is at start besides its place, caption and colours.
struct Start {
    bool enabled = true;
    bool takesFocus = true;        // false: neither the mouse nor Tab gives it the focus
    const char* toolTip = nullptr; // shown while the pointer rests on the control
};

/// The result boxes: disabled, so that they can neither take the focus nor be edited.
inline constexpr Start kOutputOnly{.enabled = false, .takesFocus = false};

/// A control's caption: a text of its own, or the unit of a quantity as `spelling` of
/// engine/units.hpp writes it, which the unit labels and the scale show.
struct Caption {
    constexpr Caption(const char* text) : text(text) {}
    constexpr Caption(steam::Quantity unit, steam::Spelling spelling)
        : unit(unit), spelling(spelling) {}

    const char* text = nullptr; ///< null for a unit
    steam::Quantity unit = steam::Quantity::Ratio;
    steam::Spelling spelling = steam::Spelling::Design;
};

/// The text of `caption`, a unit in the units of `system`.
const char* CaptionText(const Caption& caption, steam::UnitSystem system = steam::UnitSystem::FPS);

struct Control {
    Kind kind;
    const char* name;   // objectName; Text1 members are Text1_0 ... Text1_16
    const char* parent; // the frame that holds it; nullptr for the window's client area
    int left;           // twips
    int top;
    int width;
    int height;
    Caption caption; // "&" marks the access key of a button; a unit in the design's FPS
    Colour back;
    Colour fore;
    Start start{};
};

/// Every control of the window, each container before what it holds.
std::span<const Control> Controls();

/// The captions a unit label takes when a unit system is chosen from the UNITS menu: the unit
/// of its quantity in that system, as `spelling` writes it.
struct UnitCaptions {
    const char* label; // objectName of the unit label
    steam::Quantity quantity;
    steam::Spelling spelling;
};

/// The fourteen unit labels in the order the UNITS menu rewrites them.
std::span<const UnitCaptions> UnitLabelCaptions();

/// The labels that tell what a box of the Text1 array holds, for a screen reader.
struct BoxLabels {
    int box;             // index in the Text1 array
    const char* caption; // objectName of the caption label naming the quantity
    const char* unit;    // objectName of its unit label; nullptr for the temperature entry,
                         // whose unit is the scale in Combo1, and the Prandtl numbers
};

/// One row for each box of the Text1 array, in index order.
std::span<const BoxLabels> BoxLabelling();

inline constexpr const char* kCaption = "WATER AND SATURATED STEAM PROPERTIES";
inline constexpr int kClientWidth = 11655; // twips, the restored window's client area
inline constexpr int kClientHeight = 8310;
inline constexpr const char* kFrame1ToolTip = "ENTER EITHER TEMPERATURE OR PRESSURE ";

/// The boxes that belong to the last calculation.
inline constexpr Colour kResultHighlight = palette::kLightCyan;

} // namespace satsteam::main_layout
