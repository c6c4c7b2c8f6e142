// What a window learns of the desktop around it before it is shown: the frame that the window manager will
// draw around it, and the room that the manager's title bar needs for a caption.
#pragma once

#include <QMargins>
#include <QString>
#include <optional>

class QWidget;

namespace tessor {

// The frame that the window manager means to draw around `window`, a top-level widget not yet on the
// screen, in the program's pixels; none where the desktop cannot tell. It is asked of the manager, and
// answered within a moment.
std::optional<QMargins> AnnouncedFrame(QWidget& window);

// The width, in the program's pixels, that a window needs for the desktop to write `caption` in its title
// bar whole, beside the window's icon and buttons. The desktop's title font is read where the desktop says
// which it is; elsewhere one of the larger that desktops use stands in.
int TitleBarWidth(const QString& caption);

}  // namespace tessor
