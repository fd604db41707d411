// The command line, and the programs that the designer and the station start or talk to.

#include "core/engine/win_app.h"
#include "core/platform/files.h"
#include "core/platform/net_server.h"
#include "core/platform/paths.h"
#include "core/platform/pipes.h"
#include "core/platform/programs.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"

#include <QFileInfo>
#include <QProcess>

namespace vexo {
namespace {

constexpr int kMaxPipeTextBytes = 1022;

bool IsSwitch(QStringView argument, QStringView name)
{
    return (argument.startsWith('/') || argument.startsWith('-')) && EqualsNoCase(argument.sliced(1), name);
}

}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    CommandLine line;
    for (const QString& argument : arguments.mid(1)) {
        if (IsSwitch(argument, u"install"))
            line.install = true;
        else if (IsSwitch(argument, u"embedding") || IsSwitch(argument, u"automation"))
            line.embedded = true;
        else if (line.projectFile.isEmpty() && !argument.isEmpty() && !argument.startsWith('-'))
            line.projectFile = QFileInfo(argument).absoluteFilePath();
    }
    return line;
}

CommandLine CVexoWinApp::InitInstance2(const QStringList& arguments)
{
    const CommandLine line = CommandLine::Parse(arguments);
    if (line.install && line.projectFile.isEmpty())
        InitNetServer();
    LoadNetServer();
    return line;
}

void CVexoWinApp::InitNetServer()
{
    std::ignore = RegisterNetServer(NetServerRunType::WithScada, ProgramPath(kNetServerProgram));
}

void CVexoWinApp::LoadNetServer()
{
    const QString program = GetNetServerAppPath();
    if (GetNetServerRunType() == NetServerRunType::WithScada && QFileInfo(program).isFile())
        QProcess::startDetached(program, {});
}

void CVexoWinApp::Notify_vexoRelayd(const QString& text)
{
    const QString line = LimitBytes(text, kMaxPipeTextBytes);
    WriteToPipe(kNetServerExitPipe, line.contains('\n') ? line : line + '\n');
}

bool CVexoWinApp::ExecuteCompile(const QString& projectFile)
{
    // Without the hand-over file it would offer to publish some other project.
    const QString handOver = ProgramPath("Temp/compile.tmp");
    if (QString error; !SaveFile(handOver, EncodeText(projectFile) + '\n', &error)) {
        ShowError(QString("The file %1 cannot be written: %2.").arg(handOver, error), "ERR");
        return false;
    }
    return RunProgramToEnd(ProgramPath("Compile"), {projectFile});
}

}  // namespace vexo
