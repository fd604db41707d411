#include "core/widgets/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace vexo {
namespace {

constexpr char kScrollBarLook[] = R"(
    QScrollBar { background: #E3E6EA; border: none; }
    QScrollBar:horizontal { height: 14px; }
    QScrollBar:vertical { width: 14px; }
    QScrollBar::handle { background: #9AA3AD; border-radius: 4px; }
    QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #7D8792; }
    QScrollBar::handle:horizontal { min-width: 24px; margin: 3px 0; }
    QScrollBar::handle:vertical { min-height: 24px; margin: 0 3px; }
    QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
    QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

}  // namespace

void ShowWhereTheViewIs(QAbstractScrollArea& area)
{
    area.horizontalScrollBar()->setStyleSheet(kScrollBarLook);
    area.verticalScrollBar()->setStyleSheet(kScrollBarLook);
}

}  // namespace vexo
