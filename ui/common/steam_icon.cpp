/*
 * Builds one icon from two embedded images, so that Qt can pick by the size wanted.
 */
#include "ui/common/steam_icon.hpp"

#include <QIcon>
#include <QSize>
#include <QString>

namespace satsteam {

QIcon SteamIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/satsteam/steam-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/satsteam/steam-16.png"), QSize(16, 16));
    return icon;
}

} // namespace satsteam
