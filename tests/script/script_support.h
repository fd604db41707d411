#pragma once

#include "script/host.h"
#include "script/interpreter.h"
#include "tests/support/test_support.h"

#include <QMap>

namespace vexo::script {

/// An interpreter on a small project, at a fixed time. What scripts do to the outside is noted in order.
class ScriptBench : public Host
{
public:
    ScriptBench();

    /// The echoed values between "|", then "error NUMBER in LINE" if the script failed.
    QString Run(const QString& source, std::stop_token stop = {});

    std::optional<VariableKind> FindVariable(const QString& name) override;
    double ReadVariable(VariableKind kind, const QString& name) override;
    void WriteVariable(VariableKind kind, const QString& name, double value) override;
    MessageAnswer ShowMessage(const Message& message) override;
    void Sleep(std::chrono::milliseconds duration) override;
    QDateTime LocalTime() override;

    Interpreter interpreter{*this};

private:
    QMap<QString, double>& VariablesOf(VariableKind kind);

    QMap<QString, double> m_analog = {{"level", 10}, {"level2", 0}, {"hour", 7}, {"液位", 3}, {"tank.1", 4}};
    QMap<QString, double> m_digital = {{"pump", 0}, {"valve", 1.9}};
    QStringList m_output;
};

struct ScriptCase {
    QString source;
    const char* expected;
};

/// Runs each script in an interpreter of its own.
void ExpectScripts(std::initializer_list<ScriptCase> cases);
/// Each source is a list of expressions between ";", which are echoed in turn.
void ExpectValues(std::initializer_list<ScriptCase> cases);
/// Each source is a list of expressions between ";", and each of them must fail with that number.
void ExpectErrors(int number, const QString& expressions);

}  // namespace vexo::script
