/*
 * Holds the main window's layout as constant tables and hands them out as read-only views. The
 * window walks the control rows to make its widgets, then uses the two label tables to find, by
 * objectName, the labels it rewrites or ties to a box. The unit captions are worked out at compile
 * time: the UNITS menu table gives the order and spelling, and the control rows give the quantity,
 * so that a label's quantity is written in one place. The tables are linked by name, so a renamed
 * label has to be renamed in each table that mentions it.
 */
#include "ui/main/main_layout.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace satsteam::main_layout {
namespace {

using enum Kind;
using enum steam::Quantity;
using enum steam::Spelling;
using palette::kCyan;
using palette::kDarkRed;
using palette::kLightBlue;
using palette::kRed;
using palette::kSilver;
using palette::kWhite;

// clang-format off
constexpr std::array kControls{
    // Frames, stacked at left 360, all 10935 wide.
    Control{Frame, "Frame1", nullptr, 360,    0, 10935,  855, "BASIC INPUT", kLightBlue, kCyan, {.toolTip = kFrame1ToolTip}},
    Control{Frame, "Frame2", nullptr, 360,  960, 10935,  975, "WATER SP VOL AND DENSITY", kSystemButtonFace, kRed},
    Control{Frame, "Frame3", nullptr, 360, 2040, 10935,  855, "VAP SP VOL AND DENSITY", kSystemButtonFace, kRed},
    Control{Frame, "Frame4", nullptr, 360, 3000, 10935, 1695, "ENTHALPY DATA", kSystemButtonFace, kRed},
    Control{Frame, "Frame5", nullptr, 360, 4800, 10935, 3135, "OTHER IMPORTANT DATA OF WATER AND STEAM", kSystemButtonFace, kRed},

    // The Text1 array: 0 and 1 the entries, 2 to 16 the output-only results in SatProps order.
    Control{TextBox, "Text1_0",  "Frame1", 2400,  240, 1575, 495, "", kSystemWindow, kUnset},
    Control{TextBox, "Text1_1",  "Frame1", 7920,  240, 1455, 495, "", kWhite, kDarkRed},
    Control{TextBox, "Text1_2",  "Frame2", 2400,  240, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_3",  "Frame2", 7920,  240, 1455, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_4",  "Frame3", 2400,  240, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_5",  "Frame3", 7920,  240, 1455, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_6",  "Frame4", 2400,  240, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_7",  "Frame4", 7920,  240, 1455, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_8",  "Frame4", 5880, 1080, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_9",  "Frame5", 2520,  240, 1695, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_10", "Frame5", 7800,  240, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_11", "Frame5", 2520,  960, 1695, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_12", "Frame5", 7800,  960, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_13", "Frame5", 2520, 1680, 1695, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_14", "Frame5", 7800, 1680, 1575, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_15", "Frame5", 2520, 2400, 1695, 495, "", kWhite, kUnset, kOutputOnly},
    Control{TextBox, "Text1_16", "Frame5", 7800, 2400, 1575, 495, "", kWhite, kUnset, kOutputOnly},

    // Caption labels; their leading and inner blanks shape how they wrap.
    Control{CaptionLabel, "Label1",  "Frame1",  600,  240, 1455, 495, "TEMPERATURE", kUnset, kUnset},
    Control{CaptionLabel, "Label2",  "Frame1", 6120,  240, 1335, 495, "PRESSURE", kUnset, kUnset},
    Control{CaptionLabel, "Label3",  "Frame2",  360,  240, 1695, 495, "SAT. WATER SP. VOL.", kUnset, kUnset},
    Control{CaptionLabel, "Label4",  "Frame2", 5640,  240, 1815, 495, "  SAT.WATER DENSITY", kUnset, kUnset},
    Control{CaptionLabel, "Label5",  "Frame3",  120,  240, 1935, 495, "SAT VAPOR SPECIFIC VOLUME", kUnset, kUnset},
    Control{CaptionLabel, "LBLSVDD", "Frame3", 5760,  240, 1695, 495, "     SAT.VAP    DENSITY", kUnset, kUnset},
    Control{CaptionLabel, "Label7",  "Frame4",  480,  240, 1575, 495, "     SAT.LIQUID    ENTHALPY", kUnset, kUnset},
    Control{CaptionLabel, "Label8",  "Frame4", 5640,  240, 1815, 495, "SAT VAPOR ENTHALPY", kUnset, kUnset},
    Control{CaptionLabel, "Label9",  "Frame4", 2880, 1080, 2415, 495, "LATENT HEAT OF VAPORISATION", kUnset, kUnset},
    Control{CaptionLabel, "Label10", "Frame5",  240,  240, 1935, 495, "SAT. LIQUID SPECIFIC HEAT", kUnset, kUnset},
    Control{CaptionLabel, "Label11", "Frame5", 5640,  240, 2055, 495, "  SAT. VAPOR SPECIFIC HEAT", kUnset, kUnset},
    Control{CaptionLabel, "Label12", "Frame5",  240,  960, 1935, 495, "WATER VISCOSITY", kUnset, kUnset},
    Control{CaptionLabel, "Label13", "Frame5", 5640,  960, 2055, 495, "VAPOR VISCOSITY", kUnset, kUnset},
    Control{CaptionLabel, "Label14", "Frame5",  240, 1680, 1935, 495, "WATER THERMAL CONDUCTIVITY", kUnset, kUnset},
    Control{CaptionLabel, "Label15", "Frame5", 5640, 1680, 2055, 495, "VAPOR THERMAL CONDUCTIVITY", kUnset, kUnset},
    Control{CaptionLabel, "Label16", "Frame5",  240, 2400, 1935, 495, "WATER PRANDTL NUMBER", kUnset, kUnset},
    Control{CaptionLabel, "Label17", "Frame5", 5640, 2400, 2055, 495, "   VAPOR PRANDTL NUMBER", kUnset, kUnset},

    // Unit labels with their captions at design: the FPS units, spelled as first shown.
    Control{UnitLabel, "LBLPR",   "Frame1", 9480,  360, 1215, 255, {Pressure, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSWSV", "Frame2", 4080,  360, 1335, 255, {Volume, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSWD",  "Frame2", 9480,  360, 1215, 255, {Density, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSVSV", "Frame3", 4080,  360, 1455, 255, {Volume, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSVD",  "Frame3", 9480,  360, 1215, 255, {Density, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSLE",  "Frame4", 4080,  360, 1335, 255, {Enthalpy, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSVE",  "Frame4", 9480,  360, 1215, 255, {Enthalpy, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLHV",   "Frame4", 7560, 1200, 1695, 255, {Enthalpy, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSLSH", "Frame5", 4320,  360, 1335, 255, {SpecificHeat, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLSVSH", "Frame5", 9480,  360, 1335, 255, {SpecificHeat, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLWV",   "Frame5", 4320, 1080, 1095, 255, {Viscosity, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLVV",   "Frame5", 9480, 1080, 1215, 255, {Viscosity, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLWTC",  "Frame5", 4320, 1800, 1335, 255, {Conductivity, Design}, kUnset, kUnset},
    Control{UnitLabel, "LBLVTC",  "Frame5", 9480, 1800, 1335, 255, {Conductivity, Design}, kUnset, kUnset},

    // The rest of Frame1: the scale, and "OR" in a square between the two entries.
    Control{ComboBox, "Combo1", "Frame1", 4200, 360, 975, 315, {Temperature, Window}, kUnset, kUnset},
    Control{PlainLabel, "Label6", "Frame1", 5400, 360, 375, 255, "OR", kLightBlue, kRed, {.enabled = false}},
    Control{Line, "Line1", "Frame1", 5400, 240,   0, 360, "", kUnset, kUnset},
    Control{Line, "Line2", "Frame1", 5760, 240,   0, 360, "", kUnset, kUnset},
    Control{Line, "Line3", "Frame1", 5400, 240, 360,   0, "", kUnset, kUnset},
    Control{Line, "Line4", "Frame1", 5400, 600, 360,   0, "", kUnset, kUnset},

    // Buttons on the window, all 495 high at top 8040.
    Control{Button, "Command1", nullptr, 3120, 8040, 2055, 495, "&CALCULATE", kSilver, kUnset},
    Control{Button, "Command2", nullptr, 5520, 8040, 1815, 495, "&RESET", kUnset, kUnset},
    Control{Button, "Command3", nullptr, 7800, 8040, 1575, 495, "E&XIT", kUnset, kUnset},
};

// The order in which the UNITS menu rewrites the unit labels, and the spelling of each.
struct MenuCaption {
    // Has to equal, character for character, the name of a UnitLabel row in kControls; the lookup
    // below depends on it.
    const char* label;
    // Used once a unit system is picked from the menu. Until then the label shows the spelling of
    // its own row, which is Design.
    steam::Spelling spelling;
};
// This order is not that of kControls: LBLSVSV comes before LBLSWD here, and after it there. LBLVV
// is the one label with a spelling of its own, WindowVapour. A row added here also makes the
// window store one more label in its unitLabels array, so that array must have room for it.
constexpr std::array kUnitsMenu{
    MenuCaption{"LBLPR",   Window},
    MenuCaption{"LBLSWSV", Window},
    MenuCaption{"LBLSVSV", Window},
    MenuCaption{"LBLSWD",  Window},
    MenuCaption{"LBLSVD",  Window},
    MenuCaption{"LBLSLE",  Window},
    MenuCaption{"LBLSVE",  Window},
    MenuCaption{"LBLHV",   Window},
    MenuCaption{"LBLSLSH", Window},
    MenuCaption{"LBLSVSH", Window},
    MenuCaption{"LBLWV",   Window},
    MenuCaption{"LBLVV",   WindowVapour},
    MenuCaption{"LBLWTC",  Window},
    MenuCaption{"LBLVTC",  Window},
};

// The names here are looked up while the window is being built, and a wrong one stops the program
// then, not at compile time. The caption may not be null, because it is looked up without a test,
// while a null unit is skipped. Box 1 must keep its unit label, since announcing results reads
// that label's text directly. Take care with box 5: LBLSVDD is the caption and LBLSVD the unit,
// and as both are QLabels, exchanging them would pass the type check and give the screen reader
// the wrong words.
constexpr std::array kBoxLabels{
    BoxLabels{ 0, "Label1",  nullptr},
    BoxLabels{ 1, "Label2",  "LBLPR"},
    BoxLabels{ 2, "Label3",  "LBLSWSV"},
    BoxLabels{ 3, "Label4",  "LBLSWD"},
    BoxLabels{ 4, "Label5",  "LBLSVSV"},
    BoxLabels{ 5, "LBLSVDD", "LBLSVD"},
    BoxLabels{ 6, "Label7",  "LBLSLE"},
    BoxLabels{ 7, "Label8",  "LBLSVE"},
    BoxLabels{ 8, "Label9",  "LBLHV"},
    BoxLabels{ 9, "Label10", "LBLSLSH"},
    BoxLabels{10, "Label11", "LBLSVSH"},
    BoxLabels{11, "Label12", "LBLWV"},
    BoxLabels{12, "Label13", "LBLVV"},
    BoxLabels{13, "Label14", "LBLWTC"},
    BoxLabels{14, "Label15", "LBLVTC"},
    BoxLabels{15, "Label16", nullptr},
    BoxLabels{16, "Label17", nullptr},
};
// clang-format on

// Each unit label of the menu with the quantity its row in kControls shows.
constexpr auto kUnitCaptions = [] {
    // Sized from the menu table, so the two arrays stay equally long when a row is added or
    // removed.
    std::array<UnitCaptions, kUnitsMenu.size()> captions{};
    for (std::size_t i = 0; i < kUnitsMenu.size(); ++i) {
        // A string_view makes the comparison below one of characters; two plain pointers would be
        // compared by address, which says nothing about equal names.
        const std::string_view label = kUnitsMenu[i].label;
        // Testing the kind as well as the name keeps a caption label from being taken for a unit
        // label.
        const auto row = std::find_if(kControls.begin(), kControls.end(), [&](const Control& c) {
            return c.kind == UnitLabel && label == c.name;
        });
        // The end test has to come first, because there is no row to read when the name was not
        // found. A text that is not null means the row carries fixed words and so has no quantity
        // to pass on.
        if (row == kControls.end() || row->caption.text != nullptr) {
            // This runs while a constexpr variable is being initialised, so reaching the throw is
            // a compile error, and a bad name cannot get into a built program.
            throw "the UNITS menu names a label that is not a unit label of the layout";
        }
        // For i = 11 the menu names LBLVV; its row in kControls is {Viscosity, Design}, so the
        // entry becomes LBLVV, Viscosity, WindowVapour. The quantity comes from the layout row,
        // the spelling from the menu, and the row's Design is dropped.
        captions[i] = {kUnitsMenu[i].label, row->caption.unit, kUnitsMenu[i].spelling};
    }
    return captions;
}();

} // namespace

// The text pointer decides: "&CALCULATE" comes back as it stands, whatever the system, and the
// unit and spelling beside it are not read. Combo1's caption, {Temperature, Window}, has a null
// text and goes to steam::UnitText. The window builds its controls without naming a system and so
// gets the FPS units.
const char* CaptionText(const Caption& caption, steam::UnitSystem system) {
    return caption.text ? caption.text : steam::UnitText(caption.unit, system, caption.spelling);
}

// The span looks into a constant that lasts as long as the program, so callers may keep it without
// copying. Row order matters: the window finds a row's parent among the controls already made, and
// a row moved above its frame would stop the program.
std::span<const Control> Controls() { return kControls; }

// The position in this span is shared knowledge: the window stores the label of entry i in
// unitLabels[i] and later writes the caption of entry i to that same element. Both loops must
// therefore walk the span in the same order.
std::span<const UnitCaptions> UnitLabelCaptions() { return kUnitCaptions; }

// The window goes by the box number in a row, not by the row's position. A box left out would have
// no accessible name, and its caption in the results feed would be empty.
std::span<const BoxLabels> BoxLabelling() { return kBoxLabels; }

} // namespace satsteam::main_layout
