#include "designer/shell/bars/info_bar.h"

#include "core/engine/linquevard_dll.h"
#include "core/platform/shared_library.h"
#include "tests/workbench/form_driver.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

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

TEST(InfoBar, TheCommunicationPageShowsEachNewLineOfTheLibrarysTraceOnce)
{
    const ScratchProgramFolder folder;
    CLinquevardDll comm(SharedLibrary::PathOf(folder.Path(), "Linquevard"));
    ASSERT_TRUE(comm.IsLoaded());
    comm.ClearCommShow();
    CCommTraceView page(&comm);
    const auto& trace = form::Find<QPlainTextEdit>(page, "communication trace");
    for (const char* line : {"Tank opened ERROR: first", "second", "third"}) {
        comm.WriteToTrace(line);
        page.TakeNewLines();
        page.TakeNewLines();
    }
    const QStringList lines = trace.toPlainText().split('\n').mid(2);
    ASSERT_EQ(lines.size(), 3) << trace.toPlainText();
    EXPECT_TRUE(lines[0].endsWith(" Tank opened ERROR: first")) << lines[0];
    EXPECT_TRUE(lines[2].endsWith(" third")) << lines[2];

    comm.ClearCommShow();
    comm.WriteToTrace("after a clear");
    page.TakeNewLines();
    EXPECT_TRUE(trace.toPlainText().endsWith(" after a clear"));
}

TEST(InfoBar, ANarrowBarWrapsTheLongLinesOfBothPages)
{
    const ScratchProgramFolder folder;
    CLinquevardDll comm(SharedLibrary::PathOf(folder.Path(), "Linquevard"));
    ASSERT_TRUE(comm.IsLoaded());
    CWorkspaceBarDebug bar(nullptr, &comm);
    bar.resize(230, 200);
    bar.show();
    comm.WriteToTrace("NET<>1,0,15097,127.0.0.1,0,0,1,1500,200,Modbus-TCP  ERROR  Connection refused");
    bar.findChild<CCommTraceView*>()->TakeNewLines();
    bar.AddText("Controller opened ERROR (the cause is on the Communication page)");
    auto& tabs = form::Find<QTabWidget>(bar, "info tabs");
    for (const auto& [tab, name] : {std::pair(0, "action log"), std::pair(1, "communication trace")}) {
        SCOPED_TRACE(name);
        tabs.setCurrentIndex(tab);
        const auto& page = form::Find<QPlainTextEdit>(bar, name);
        QCoreApplication::processEvents();
        EXPECT_EQ(page.horizontalScrollBar()->maximum(), 0);
        const QTextBlock last = page.document()->lastBlock();
        EXPECT_GT(last.layout()->lineCount(), 1) << last.text().toStdString();
    }
}

}  // namespace
}  // namespace vexo::designer
