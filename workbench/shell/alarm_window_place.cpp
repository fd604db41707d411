#include "workbench/shell/alarm_window_place.h"

namespace vexo {
namespace {

QRect InCorner(const QRect& room, QSize size)
{
    const QRect free = room.marginsRemoved(kWindowDecoration);
    QRect inside(QPoint(), size.boundedTo(free.size()));
    inside.moveBottomRight(free.bottomRight());
    return inside;
}

int Extent(const QRect& rect)
{
    return rect.width() * rect.height();
}

/// A null rectangle when it fits neither beside nor below.
QRect BesideOrBelow(const QRect& area, const QRect& content, QSize preferred, QSize minimum)
{
    const QRect shown = content & area;
    const QRect beside(QPoint(shown.right() + 1, area.top()), area.bottomRight());
    const QRect below(QPoint(area.left(), shown.bottom() + 1), area.bottomRight());
    QRect best;
    for (const QRect& room : {beside, below}) {
        const QSize free = room.marginsRemoved(kWindowDecoration).size();
        if (free.width() < minimum.width() || free.height() < minimum.height())
            continue;
        const QRect candidate = InCorner(room, preferred);
        if (Extent(candidate) > Extent(best))
            best = candidate;
    }
    return best;
}

}  // namespace

QRect PlaceAlarmWindow(std::initializer_list<QRect> areas, const QRect& content, QSize preferred,
                       QSize minimum)
{
    if (areas.size() == 0)
        return {};
    const QRect& first = *areas.begin();
    if ((content & first).isEmpty())
        return InCorner(first, preferred);
    for (const QRect& area : areas) {
        const QRect place = BesideOrBelow(area, content, preferred, minimum);
        if (!place.isNull())
            return place;
    }
    // At its least size it hides the least.
    return InCorner(first, minimum);
}

}  // namespace vexo
