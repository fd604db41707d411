#include "core/elements/stripes.h"

#include "core/platform/painter.h"

namespace vexo {

namespace {

Rect VisibleArea(const QPainter& painter)
{
    // A device that only records has no window.
    if (painter.window().isEmpty())
        return Rect{}.Inflated(kMaxCoordinate, kMaxCoordinate);
    return Rect::FromQRect(painter.worldTransform().inverted().mapRect(painter.window())).Inflated(1, 1);
}

}  // namespace

void PaintStripes(Painter& painter, const StripeRun& run, const std::function<Stripe(int index)>& stripeAt)
{
    const Rect visible = run.axes(VisibleArea(painter.Native()));
    const int atTop = (visible.top - run.first) * run.step;
    const int atBottom = (visible.bottom - run.first) * run.step;
    const int end = std::min(run.count, std::max(atTop, atBottom) + 1);
    for (int i = std::max(0, std::min(atTop, atBottom)); i < end; ++i) {
        const Stripe stripe = stripeAt(i);
        const int y = run.first + i * run.step;
        painter.FillSolidRect(run.axes(Rect{stripe.from, y, stripe.to, y + 1}), stripe.color);
    }
}

}  // namespace vexo
