#include "core/platform/numbers.h"
#include "core/widgets/scroll_bars.h"
#include "tests/support/test_support.h"

#include <QScrollArea>
#include <QScrollBar>

namespace vexo {
namespace {

TEST(ScrollBars, TheHandleStandsWhereTheViewIs)
{
    QScrollArea area;
    auto* content = new QWidget;
    content->setFixedSize(2000, 2000);
    area.setWidget(content);
    area.resize(400, 300);
    ShowWhereTheViewIs(area);
    area.show();
    const auto shade = [](QScrollBar* bar, double along) {
        const QImage image = bar->grab().toImage();
        const bool level = bar->orientation() == Qt::Horizontal;
        const QPoint at = level ? QPoint(Truncate(along * image.width()), image.height() / 2)
                                : QPoint(image.width() / 2, Truncate(along * image.height()));
        return qGray(image.pixel(at));
    };
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        EXPECT_LT(shade(bar, 0.05) + 40, shade(bar, 0.9)) << "the view is at its origin";
        bar->setValue(bar->maximum());
        EXPECT_GT(shade(bar, 0.05), shade(bar, 0.9) + 40) << "the view is at its far end";
    }
}

}  // namespace
}  // namespace vexo
