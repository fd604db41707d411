#pragma once

#include <QStringList>

#include <optional>
#include <vector>

// Task files (".tsk"): a list of writes, one "variable;value" a line, that one action carries out.
namespace vexo {

struct VariableWrite {
    QString variable;
    QString value;
};

/// The tasks in the program folder and in "Project/Task/", sorted.
QStringList GetTaskNameArray();
/// From the first of those folders that has the task. Nothing when it cannot be read or its name leads
/// elsewhere.
std::optional<std::vector<VariableWrite>> ReadTask(const QString& name);

}  // namespace vexo
