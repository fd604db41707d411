#include "designer/shell/bars/info_bar.h"
#include "tests/workbench/form_driver.h"

namespace vexo::designer {
namespace {

TEST(InfoBar, LogsTextsOfThreeCharactersOrMoreAndCutsLongOnes)
{
    CWorkspaceBarDebug bar;
    const auto& log = form::Find<QPlainTextEdit>(bar, "action log");
    const QString longText = QString(255, 'x') + "abcdefg";

    for (const QString& text : {QString(), QString("ab"), QString("abc"), QString("Pump on\r\n"), longText})
        bar.AddText(text);
    EXPECT_EQ(log.toPlainText(), "abc\nPump on\n" + QString(255, 'x') + "abcd");
}

}  // namespace
}  // namespace vexo::designer
