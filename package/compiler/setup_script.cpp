#include "package/compiler/setup_script.h"

#include <QStringList>

namespace vexo {

namespace {

[[noreturn]] void FailAt(int lineNumber, const QString& reason)
{
    throw CompileError{QString("Line %1: %2").arg(lineNumber).arg(reason)};
}

QStringList SplitOutsideQuotes(const QString& line, int lineNumber)
{
    QStringList pieces{QString()};
    bool quoted = false;
    for (const QChar character : line) {
        if (character == '"')
            quoted = !quoted;
        if (character == ';' && !quoted)
            pieces << QString();
        else
            pieces.last() += character;
    }
    if (quoted)
        FailAt(lineNumber, "A quote is not closed.");
    return pieces;
}

/// Within quotes, two quotes stand for one.
QString Unquoted(const QString& value)
{
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return value;
    return value.mid(1, value.size() - 2).replace(R"("")", R"(")");
}

}  // namespace

ScriptEntry::ScriptEntry(const QString& line, int lineNumber)
    : m_lineNumber(lineNumber)
{
    for (const QString& piece : SplitOutsideQuotes(line, lineNumber)) {
        if (piece.trimmed().isEmpty())
            continue;
        const QString name = piece.section(':', 0, 0).trimmed().toLower();
        if (!piece.contains(':') || m_parameters.contains(name))
            Fail(QString("The parameter \"%1\" is malformed or repeated.").arg(name));
        m_parameters.insert(name, Unquoted(piece.section(':', 1).trimmed()));
    }
}

QString ScriptEntry::Path(const QString& name) const
{
    QString value = m_parameters.value(name.toLower());
    if (value.isEmpty())
        Fail(QString("The parameter \"%1\" is missing.").arg(name));
    return value.replace('\\', '/');
}

bool ScriptEntry::HasFlag(const QString& flag) const
{
    return m_parameters.value("flags").split(' ').contains(flag, Qt::CaseInsensitive);
}

void ScriptEntry::Fail(const QString& reason) const
{
    FailAt(m_lineNumber, reason);
}

SetupScript::SetupScript(const QString& text)
{
    QString section;
    int lineNumber = 0;
    for (const QString& rawLine : text.split('\n')) {
        ++lineNumber;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('['))
            section = line.toLower();
        else
            AddLine(section, line, lineNumber);
    }
}

QString SetupScript::RequiredDirective(const QString& name) const
{
    const QString value = Directive(name);
    if (value.isEmpty())
        throw CompileError{QString("The directive \"%1\" is missing from [Setup].").arg(name)};
    return value;
}

void SetupScript::AddLine(const QString& section, const QString& line, int lineNumber)
{
    if (section == "[files]")
        m_files.emplaceBack(line, lineNumber);
    else if (section == "[icons]")
        m_icons.emplaceBack(line, lineNumber);
    else if (section != "[setup]")
        FailAt(lineNumber, "Only the sections [Setup], [Files] and [Icons] are supported.");
    else if (line.contains('='))
        m_directives.insert(line.section('=', 0, 0).trimmed().toLower(), line.section('=', 1).trimmed());
    else
        FailAt(lineNumber, "A directive has the form Name=value.");
}

}  // namespace vexo
