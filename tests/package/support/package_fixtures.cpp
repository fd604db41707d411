#include "tests/package/support/package_fixtures.h"

#include "core/platform/files.h"

#include <QApplication>
#include <QDirIterator>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <csignal>

namespace vexo {

ToolResult RunTool(const ToolCommand& command)
{
    ToolRunner runner;
    ToolResult result;
    runner.Start(command, [&](const ToolResult& ended) { result = ended; });
    EXPECT_TRUE(WaitFor([&] { return !runner.IsRunning(); }, 120'000)) << command.LogLine();
    return result;
}

ToolCommand WithFileSizeLimit(const ToolCommand& command)
{
    ToolCommand limited("sh");
    limited.Add("-c").Add("trap '' XFSZ; ulimit -f 64; exec \"$@\"").Add("sh").Add(command.Program());
    for (const QString& argument : command.Arguments())
        limited.Add(argument);
    return limited.InFolder(command.WorkingFolder());
}

Files FilesIn(const QString& folder)
{
    Files files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path).value());
    }
    return files;
}

QString BuildPackage(const ScratchProgramFolder& folder, const Files& files, const QByteArray& moreLines)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        folder.Write("content/" + file.key(), file.value());
    folder.Write("terms.txt", "Handle with care.\n");
    const QString script = folder.Write("sample.iss", R"([Setup]
AppName=Sample
AppVersion=2.5
DefaultDirName={pf}\vexoPlant\Publish
DefaultGroupName=vexoPlant
OutputDir=out
OutputBaseFilename=sample
LicenseFile=terms.txt
[Files]
Source: content\*; DestDir: {app}; Flags: recursesubdirs
)" + moreLines);
    const ToolResult result = RunTool(ToolCommand(folder.Path("tool/iscc")).AddPath(script));
    EXPECT_TRUE(result.Succeeded()) << result.output;
    return folder.Path("out/sample.run");
}

QString WriteScript(const ScratchProgramFolder& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder.Write(name, "#!/bin/sh\n" + body + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

EndlessTool::EndlessTool(const ScratchProgramFolder& folder, const QString& name, const QByteArray& says)
    : m_idFile(WriteScript(folder, name, R"(echo $$ >"$0.id"; echo ')" + says + "'; exec sleep 600") + ".id")
{}

bool EndlessTool::WaitUntilStarted()
{
    return WaitFor([&] {
        m_processId = ReadFile(m_idFile).value_or("").trimmed().toInt();
        return m_processId > 0;
    });
}

bool EndlessTool::IsAlive() const
{
    return m_processId > 0 && kill(m_processId, 0) == 0;
}

void DropFiles(QWidget& target, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    if (enter.isAccepted())
        QApplication::sendEvent(&target, &drop);
}

}  // namespace vexo
