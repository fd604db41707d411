#pragma once

#include "package/tools/tool_runner.h"
#include "tests/support/test_support.h"

#include <QMap>

namespace vexo {

/// File contents by their paths.
using Files = QMap<QString, QByteArray>;

/// Runs a program to its end.
ToolResult RunTool(const ToolCommand& command);

/// Every file below a folder, hidden ones included.
Files FilesIn(const QString& folder);

/// The command in a shell that writes no file beyond 32 KiB: the write that meets the limit is cut short, as
/// on a disk that fills up, and the next one fails with "File too large".
ToolCommand WithFileSizeLimit(const ToolCommand& command);

/// Compiles "out/sample.run", which installs the given files and shows a licence, and returns its path.
QString BuildPackage(const ScratchProgramFolder& folder, const Files& files,
                     const QByteArray& moreLines = {});

/// A member that a crafted package adds to those of its payload. The path is taken as bytes, so that it may
/// hold what the compiler refuses; `link` is the target of a link.
struct CraftedMember {
    /// A sparse file holds its content after a hole of 64 KiB, which takes no room in the package.
    enum class Kind { File, SymbolicLink, HardLink, Folder, SparseFile };

    QByteArray path;
    QByteArray content;
    QByteArray link;
    Kind kind = link.isEmpty() ? Kind::File : Kind::SymbolicLink;
    int mode = 0644;
};

/// Writes a copy of an installer whose payload also holds the given members, with its recorded size and
/// checksum mended, so that the installer takes it for intact. Returns the copy's path.
QString CraftPackage(const ScratchProgramFolder& folder, const QString& package,
                     const QList<CraftedMember>& members);

/// Puts a shell script in the place of a program.
QString WriteScript(const ScratchProgramFolder& folder, const QString& name, const QByteArray& body);

/// Stands in for a tool that never ends by itself, and tells whether it has been ended.
class EndlessTool
{
public:
    /// It first writes `says`.
    EndlessTool(const ScratchProgramFolder& folder, const QString& name, const QByteArray& says = "working");

    [[nodiscard]] bool WaitUntilStarted();
    bool IsAlive() const;

private:
    QString m_idFile;
    int m_processId = 0;
};

/// The child with the given object name; a test that names a wrong one ends with an exception.
template <class Widget>
Widget& Child(const QObject& parent, const char* name)
{
    if (auto* child = parent.findChild<Widget*>(name))
        return *child;
    throw std::invalid_argument(name);
}

/// Drags files onto a widget and drops them.
void DropFiles(QWidget& target, const QStringList& paths);

}  // namespace vexo
