// The program's icon, shown by the windows that have one of their own.
#pragma once

class QIcon;

namespace satsteam {

/// The icon of the about and farewell windows: 32 x 32 and 16 x 16, sixteen colours.
QIcon SteamIcon();

} // namespace satsteam
