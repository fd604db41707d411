#include "core/engine/task_file.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"

#include <QDir>

namespace vexo {
namespace {

QStringList TaskFolders()
{
    return {GetProgramFolder(), ProgramPath("Project/Task")};
}

std::vector<VariableWrite> ParseTask(const QString& text)
{
    std::vector<VariableWrite> writes;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype separator = line.indexOf(';');
        const QString variable = separator < 0 ? QString() : line.first(separator);
        writes.push_back({variable.trimmed(), line.sliced(separator + 1).trimmed()});
    }
    return writes;
}

}  // namespace

QStringList GetTaskNameArray()
{
    QStringList names;
    for (const QString& folder : TaskFolders()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.tsk"}, QDir::Files)) {
            if (!names.contains(file.completeBaseName(), Qt::CaseInsensitive))
                names << file.completeBaseName();
        }
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

std::optional<std::vector<VariableWrite>> ReadTask(const QString& name)
{
    for (const QString& folder : TaskFolders()) {
        const std::optional<QString> path = ResolveInside(folder, name + ".tsk");
        if (!path || !QFileInfo::exists(*path))
            continue;
        const std::optional<QString> text = ReadTextFile(*path);
        return text ? std::optional(ParseTask(*text)) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vexo
