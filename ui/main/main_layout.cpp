#include "ui/main/main_layout.hpp"

#include <array>

namespace satsteam::main_layout {
namespace {

using enum Kind;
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

    // Unit labels with their captions at design (the FPS units, spelled as first shown).
    Control{UnitLabel, "LBLPR",   "Frame1", 9480,  360, 1215, 255, "psia", kUnset, kUnset},
    Control{UnitLabel, "LBLSWSV", "Frame2", 4080,  360, 1335, 255, "cuFt/lb", kUnset, kUnset},
    Control{UnitLabel, "LBLSWD",  "Frame2", 9480,  360, 1215, 255, "lb/cuFt", kUnset, kUnset},
    Control{UnitLabel, "LBLSVSV", "Frame3", 4080,  360, 1455, 255, "cuFt/lb", kUnset, kUnset},
    Control{UnitLabel, "LBLSVD",  "Frame3", 9480,  360, 1215, 255, "lb/cuFt", kUnset, kUnset},
    Control{UnitLabel, "LBLSLE",  "Frame4", 4080,  360, 1335, 255, "BTU/lb", kUnset, kUnset},
    Control{UnitLabel, "LBLSVE",  "Frame4", 9480,  360, 1215, 255, "BTU/lb", kUnset, kUnset},
    Control{UnitLabel, "LBLHV",   "Frame4", 7560, 1200, 1695, 255, "BTU/lb", kUnset, kUnset},
    Control{UnitLabel, "LBLSLSH", "Frame5", 4320,  360, 1335, 255, "BTU/(lb)(degF)", kUnset, kUnset},
    Control{UnitLabel, "LBLSVSH", "Frame5", 9480,  360, 1335, 255, "BTU/(lb)(degF)", kUnset, kUnset},
    Control{UnitLabel, "LBLWV",   "Frame5", 4320, 1080, 1095, 255, "lb/(Hr.)(Ft)", kUnset, kUnset},
    Control{UnitLabel, "LBLVV",   "Frame5", 9480, 1080, 1215, 255, "lb/(Hr.)(Ft)", kUnset, kUnset},
    Control{UnitLabel, "LBLWTC",  "Frame5", 4320, 1800, 1335, 255, "BTU/(Hr.Ft.degF)", kUnset, kUnset},
    Control{UnitLabel, "LBLVTC",  "Frame5", 9480, 1800, 1335, 255, "BTU/(Hr.Ft.degF)", kUnset, kUnset},

    // The rest of Frame1: the scale, and "OR" in a square between the two entries.
    Control{ComboBox, "Combo1", "Frame1", 4200, 360, 975, 315, "deg F", kUnset, kUnset},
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

constexpr std::array kUnitCaptions{
    UnitCaptions{"LBLPR",   "psia",               "Kgf / SQ.Cm abs"},
    UnitCaptions{"LBLSWSV", "Cu.ft / lb",         "Cu.M / Kg"},
    UnitCaptions{"LBLSVSV", "Cu.ft / lb",         "Cu.M / Kg"},
    UnitCaptions{"LBLSWD",  "lb / Cu.ft",         "Kg / Cu.M"},
    UnitCaptions{"LBLSVD",  "lb / Cu.ft",         "Kg / Cu.M"},
    UnitCaptions{"LBLSLE",  "BTU / lb",           "KCal / Kg"},
    UnitCaptions{"LBLSVE",  "BTU / lb",           "KCal / Kg"},
    UnitCaptions{"LBLHV",   "BTU / lb",           "KCal / Kg"},
    UnitCaptions{"LBLSLSH", "BTU / (lb)(deg F)",  "KCal / (Kg)(deg C)"},
    UnitCaptions{"LBLSVSH", "BTU / (lb)(deg F)",  "KCal / (Kg)(deg C)"},
    UnitCaptions{"LBLWV",   "lb/(Hr.)(ft)",       "Kg/(Hr.)(M)"},
    UnitCaptions{"LBLVV",   "lb/(Hr.)(ft)",       "Kg /(Hr)(M)"},
    UnitCaptions{"LBLWTC",  "BTU/(Hr)(ft)(degF)", "KCal/(Hr)(M)(degC)"},
    UnitCaptions{"LBLVTC",  "BTU/(Hr)(ft)(degF)", "KCal/(Hr)(M)(degC)"},
};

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

} // namespace

std::span<const Control> Controls() { return kControls; }

std::span<const UnitCaptions> UnitLabelCaptions() { return kUnitCaptions; }

std::span<const BoxLabels> BoxLabelling() { return kBoxLabels; }

} // namespace satsteam::main_layout
