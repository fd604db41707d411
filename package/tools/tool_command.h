#pragma once

#include <QStringList>

namespace vexo {

/// A program with its list of arguments, and the line that a log shows for it.
class ToolCommand
{
public:
    explicit ToolCommand(const QString& program);

    ToolCommand& Add(const QString& argument);
    /// Adds one argument made of both texts; the log shows the path in quotes.
    ToolCommand& AddPath(const QString& path, const QString& prefix = {});
    /// Adds what a user typed, split at blanks outside double quotes.
    ToolCommand& AddTyped(const QString& parameters);
    ToolCommand& InFolder(const QString& workingFolder);

    const QString& Program() const { return m_program; }
    const QStringList& Arguments() const { return m_arguments; }
    const QString& WorkingFolder() const { return m_workingFolder; }
    /// The command on one line, with any password masked.
    QString LogLine() const { return m_shown.join(' '); }

private:
    QString m_program;
    QStringList m_arguments;
    QStringList m_shown;
    QString m_workingFolder;
};

/// Typed parameters as they may be remembered: without the "-p" switch and its password.
QString WithoutPassword(const QString& parameters);

}  // namespace vexo
