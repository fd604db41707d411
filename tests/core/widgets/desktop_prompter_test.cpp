#include "core/widgets/desktop_prompter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace vexo {
namespace {

// A title bar cuts a caption that is wider than its box, as "About ve...unstage" once was.
TEST(DesktopPrompter, AMessageBoxIsWideEnoughForItsWholeCaption)
{
    const QString caption = "About a program whose name is rather long";
    int width = 0;
    int leastWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        // The caption in bold, beside an icon and three buttons about as wide as its text is high.
        QFont bold = box->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        leastWidth = metrics.horizontalAdvance(caption) + 4 * metrics.height();
        box->accept();
    });
    DesktopPrompter().Show({"Version 1.0", caption});
    EXPECT_GT(leastWidth, 0);
    EXPECT_GE(width, leastWidth);
}

}  // namespace
}  // namespace vexo
