#pragma once

#include <QStringList>

class QDropEvent;

namespace vexo {

/// The local files that are dragged over a window or dropped on it. When there are any, the event is accepted
/// as a copy, so that a file manager never takes the drop for a move.
QStringList AcceptFiles(QDropEvent& event);

}  // namespace vexo
