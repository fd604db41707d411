#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace vexo {

/// Gives a program's first window the size `wanted`, less where the screen's available area is smaller, and
/// centres it there; or puts it at `topLeft`, moved in as far as it must to fit. Its window manager's frame
/// counts: until the frame is known the window is placed as if it had none, and once more when it is.
void PlaceFirstWindow(QWidget& window, QSize wanted, std::optional<QPoint> topLeft = {});

/// Centres a dialog, at the size its layout asks for, on its parent's window, frame included. A parent that
/// is yet to be maximized or shown full screen counts with the area that it is about to cover.
void CentreOnParent(QWidget& dialog);

/// The global rectangle that a window covers with its frame, or is about to cover once the window manager
/// has applied its maximized or full-screen state.
QRect CoveredArea(const QWidget& window);

}  // namespace vexo
