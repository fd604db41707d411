#include "tests/script/script_support.h"

namespace vexo::script {

ScriptBench::ScriptBench()
{
    interpreter.DefineTextProcedure("Echo", [this](const QString& text) { m_output << text; });
}

QString ScriptBench::Run(const QString& source, std::stop_token stop)
{
    m_output.clear();
    if (const auto error = interpreter.Run(source, stop))
        m_output << QString("error %1 in %2").arg(error->number).arg(error->line);
    return m_output.join('|');
}

std::optional<VariableKind> ScriptBench::FindVariable(const QString& name)
{
    for (const VariableKind kind : {VariableKind::Analog, VariableKind::Digital}) {
        if (VariablesOf(kind).contains(name.toLower()))
            return kind;
    }
    return std::nullopt;
}

double ScriptBench::ReadVariable(VariableKind kind, const QString& name)
{
    return VariablesOf(kind).value(name.toLower());
}

void ScriptBench::WriteVariable(VariableKind kind, const QString& name, double value)
{
    if (FindVariable(name) != kind)
        return;
    VariablesOf(kind)[name.toLower()] = value;
    m_output << QString("%1:=%2").arg(name.toLower()).arg(value);
}

MessageAnswer ScriptBench::ShowMessage(const Message& message)
{
    m_output << QString("box %1/%2/%3").arg(message.text, message.title).arg(message.style);
    return MessageAnswer::Yes;
}

void ScriptBench::Sleep(std::chrono::milliseconds duration)
{
    m_output << QString("sleep %1").arg(duration.count());
}

QDateTime ScriptBench::LocalTime()
{
    return {QDate(2024, 2, 29), QTime(13, 5, 9, 500)};
}

QMap<QString, double>& ScriptBench::VariablesOf(VariableKind kind)
{
    return kind == VariableKind::Analog ? m_analog : m_digital;
}

void ExpectScripts(std::initializer_list<ScriptCase> cases)
{
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(ScriptBench().Run(source), QString(expected)) << source.left(300);
}

void ExpectValues(std::initializer_list<ScriptCase> cases)
{
    for (const auto& [source, expected] : cases)
        ExpectScripts({{"Echo " + QString(source).replace(";", "\nEcho "), expected}});
}

void ExpectErrors(int number, const QString& expressions)
{
    for (const QString& expression : expressions.split(';'))
        EXPECT_EQ(ScriptBench().Run("x = " + expression), QString("error %1 in 1").arg(number)) << expression;
}

}  // namespace vexo::script
