#include "package/tools/tool_command.h"

#include <QProcess>

namespace vexo {

namespace {

bool IsPassword(const QString& argument)
{
    return argument.startsWith("-p");
}

/// The inverse of QProcess::splitCommand, for which three quotes stand for one.
QString AsTyped(QString argument)
{
    argument.replace('"', R"(""")");
    return argument.contains(' ') ? '"' + argument + '"' : argument;
}

}  // namespace

ToolCommand::ToolCommand(const QString& program)
    : m_program(program)
    , m_shown{'"' + program + '"'}
{}

ToolCommand& ToolCommand::Add(const QString& argument)
{
    m_arguments << argument;
    m_shown << (IsPassword(argument) ? "-p******" : AsTyped(argument));
    return *this;
}

ToolCommand& ToolCommand::AddPath(const QString& path, const QString& prefix)
{
    m_arguments << prefix + path;
    m_shown << prefix + '"' + path + '"';
    return *this;
}

ToolCommand& ToolCommand::AddTyped(const QString& parameters)
{
    for (const QString& argument : QProcess::splitCommand(parameters))
        Add(argument);
    return *this;
}

ToolCommand& ToolCommand::InFolder(const QString& workingFolder)
{
    m_workingFolder = workingFolder;
    return *this;
}

QString WithoutPassword(const QString& parameters)
{
    QStringList arguments = QProcess::splitCommand(parameters);
    if (arguments.removeIf(IsPassword) == 0)
        return parameters.trimmed();
    for (QString& argument : arguments)
        argument = AsTyped(argument);
    return arguments.join(' ');
}

}  // namespace vexo
