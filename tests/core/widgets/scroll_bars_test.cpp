#include "core/widgets/scroll_bars.h"
#include "tests/core/widgets/handle_position.h"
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
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
        ExpectHandleWhereTheViewIs(*bar);
}

}  // namespace
}  // namespace vexo
