#pragma once

#include <QScrollBar>
#include <gtest/gtest.h>

namespace vexo {

/// Whether the bar's handle is drawn, darker than its track, at the end where the view is: at the origin, or
/// at the far end once the bar is moved there. A glance at a bar must tell which part of a screen is in view.
inline void ExpectHandleWhereTheViewIs(QScrollBar& bar)
{
    const auto shade = [&bar](double along) {
        const QImage image = bar.grab().toImage();
        const bool level = bar.orientation() == Qt::Horizontal;
        const QPoint at = level ? QPoint(static_cast<int>(along * image.width()), image.height() / 2)
                                : QPoint(image.width() / 2, static_cast<int>(along * image.height()));
        return qGray(image.pixel(at));
    };
    EXPECT_LT(shade(0.1) + 40, shade(0.9)) << "the view is at its origin";
    bar.setValue(bar.maximum());
    EXPECT_GT(shade(0.1), shade(0.9) + 40) << "the view is at its far end";
}

}  // namespace vexo
