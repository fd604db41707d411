#include "script/interpreter.h"

#include "script/runtime/executor.h"
#include "script/syntax/parser.h"

namespace vexo::script {

Interpreter::Interpreter(Host& host)
    : m_environment(std::make_unique<Environment>(host))
{}

Interpreter::~Interpreter() = default;

void Interpreter::DefineTextProcedure(const QString& name, std::function<void(const QString&)> procedure)
{
    const auto function = [procedure = std::move(procedure)](const Call& call) {
        procedure(call.Text(0));
        return Value();
    };
    m_environment->extensions[name.toLower()] = {name, 1, 1, function};
}

std::optional<ScriptError> Interpreter::Run(const Program& program, std::stop_token stop)
{
    m_environment->library.lastError = {};
    m_environment->Define(program);

    std::optional<ScriptError> failure;
    try {
        const RunGuard guard(stop);
        Frame frame(program.main, *m_environment, guard);
        try {
            Executor(frame).Run();
        } catch (const ScriptError& error) {
            failure = error;
        }
        m_environment->replacedVariables.clear();
        Evaluator(frame).FinishReleased();
    } catch (const ScriptError& error) {
        failure = error;
    } catch (const std::bad_alloc&) {
        const int number = static_cast<int>(Fault::OutOfMemory);
        failure = ScriptError{number, DescribeError(number), {}, program.main.script};
    } catch (const Cancelled&) {
        m_environment->replacedVariables.clear();
        m_environment->FreeReleased();
        return std::nullopt;
    }
    if (stop.stop_requested())
        return std::nullopt;
    if (failure && !failure->subject.isEmpty())
        failure->description += ": '" + failure->subject + "'";
    return failure;
}

std::optional<ScriptError> Interpreter::Run(QStringView source, std::stop_token stop)
{
    const ParseResult parsed = Parse(source);
    return parsed.error ? parsed.error : Run(*parsed.program, std::move(stop));
}

}  // namespace vexo::script
