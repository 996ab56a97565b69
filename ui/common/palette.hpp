// The colours the windows paint, each named once: a window says which of them it uses where,
// and two windows that show the same thing (a result, a text of the auxiliary windows) show
// it in the same colour by naming the same one.
#pragma once

#include <QColor>

namespace satsteam::palette {

inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kBlack{0, 0, 0};
/// The text of the disabled controls (design::GreyedText says why this grey).
inline constexpr QColor kGreyedText{72, 72, 72};
/// CALCULATE's face.
inline constexpr QColor kSilver{192, 192, 192};

/// The texts of the auxiliary windows and the reference window's values of the standard.
inline constexpr QColor kBlue{0, 0, 255};
/// A selection in the reference window's table.
inline constexpr QColor kNavy{0, 0, 128};
/// The main window's input frame and "OR", and the reference window's column titles.
inline constexpr QColor kLightBlue{192, 192, 255};
/// The farewell window's frame.
inline constexpr QColor kPeriwinkle{128, 128, 255};

/// The boxes of the last calculation, in the main window and the reference window alike.
inline constexpr QColor kLightCyan{128, 255, 255};
/// The caption of the main window's input frame.
inline constexpr QColor kCyan{0, 255, 255};
/// The accuracy window's text box.
inline constexpr QColor kPaleCyan{192, 255, 255};

/// The captions of the main window's result frames and its "OR".
inline constexpr QColor kRed{255, 0, 0};
/// The pressure entry's text, and the reference window's line while it has no result.
inline constexpr QColor kDarkRed{192, 0, 0};

/// The about window's credit and thank-you line.
inline constexpr QColor kGreen{0, 255, 0};

/// The farewell window: its background, its boxes and their texts.
inline constexpr QColor kPink{255, 128, 255};
inline constexpr QColor kLightYellow{255, 255, 192};
inline constexpr QColor kMagenta{255, 0, 255};

} // namespace satsteam::palette
