#pragma once

#include "script/host.h"

namespace vexo::script {

/// The host of a script that runs without a project and without a user: it has no project variables, and
/// a message is printed and answered with OK.
class ConsoleHost : public Host
{
public:
    static void PrintLine(const QString& text);

    std::optional<VariableKind> FindVariable(const QString&) override { return std::nullopt; }
    double ReadVariable(VariableKind, const QString&) override { return 0; }
    void WriteVariable(VariableKind, const QString&, double) override {}

    MessageAnswer ShowMessage(const Message& message) override;
    void Sleep(std::chrono::milliseconds duration) override;
    QDateTime LocalTime() override;
};

}  // namespace vexo::script
