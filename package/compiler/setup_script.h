#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace vexo {

/// Thrown when a script cannot be compiled; the message is for the engineer.
struct CompileError {
    QString message;
};

/// One line of [Files] or [Icons]: "Name: value" pairs separated by semicolons.
class ScriptEntry
{
public:
    ScriptEntry(const QString& line, int lineNumber);

    /// Fails when the parameter is missing or empty. Backslashes come back as slashes.
    QString Path(const QString& name) const;
    bool HasFlag(const QString& flag) const;
    [[noreturn]] void Fail(const QString& reason) const;

private:
    QHash<QString, QString> m_parameters;
    int m_lineNumber;
};

/// A parsed setup script. Names of sections, directives and parameters are matched without regard to case.
class SetupScript
{
public:
    /// Throws CompileError.
    explicit SetupScript(const QString& text);

    QString Directive(const QString& name) const { return m_directives.value(name.toLower()); }
    QString RequiredDirective(const QString& name) const;
    const QList<ScriptEntry>& Files() const { return m_files; }
    const QList<ScriptEntry>& Icons() const { return m_icons; }

private:
    void AddLine(const QString& section, const QString& line, int lineNumber);

    QHash<QString, QString> m_directives;
    QList<ScriptEntry> m_files;
    QList<ScriptEntry> m_icons;
};

}  // namespace vexo
