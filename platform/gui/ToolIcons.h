// The small images of the tool buttons, drawn at run time.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace icons {

QIcon CopyIcon(QChar mark);  // two sheets with a letter on the front one
QIcon AboutIcon();
QIcon ExitIcon();
QIcon OpenFileIcon();
QPixmap LogoPixmap();  // 32 x 32

}  // namespace icons
