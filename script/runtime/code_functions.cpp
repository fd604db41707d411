// Eval, Execute, ExecuteGlobal and GetRef: Evaluator runs code that a script gives as a text.
#include "script/runtime/evaluator.h"
#include "script/runtime/executor.h"
#include "script/syntax/parser.h"

namespace vexo::script {

namespace {

/// An error in the text is reported on the line of the call that gave it, as the text has no lines of the
/// script.
[[noreturn]] void RaiseAtCaller(ScriptError error)
{
    error.line = 0;
    error.script.clear();
    throw error;
}

}  // namespace

Value Evaluator::CallCodeFunction(CodeFunction function, const QString& text)
{
    switch (function) {
    case CodeFunction::Eval:
        return EvaluateText(text);
    case CodeFunction::Execute:
    case CodeFunction::ExecuteGlobal:
        ExecuteText(text, function == CodeFunction::Execute);
        return {};
    case CodeFunction::GetRef:
    case CodeFunction::None:
        break;
    }
    const auto found = m_frame.GetEnvironment().procedures.find(text.toLower());
    if (found == m_frame.GetEnvironment().procedures.end())
        Raise(Fault::InvalidCall, text);
    return Value::Of(std::make_shared<ProcedureReference>(found->second));
}

/// In the caller's scope, where `=` compares.
Value Evaluator::EvaluateText(const QString& text)
{
    const ParseResult parsed = ParseExpression(text, m_frame.GetRoutine().script);
    if (parsed.error)
        RaiseAtCaller(*parsed.error);
    m_frame.GetGuard().CheckStack(m_frame.GetDepth());
    Frame frame(parsed.program->main, m_frame.GetEnvironment(), m_frame.GetGuard(), m_frame.GetDepth() + 1,
                m_frame.GetSelf(), &m_frame);
    try {
        return Evaluator(frame).Evaluate(*parsed.program->expression);
    } catch (const ScriptError& error) {
        RaiseAtCaller(error);
    }
}

/// Its procedures and classes become known to all scripts; its other names are the caller's, or else global.
void Evaluator::ExecuteText(const QString& text, bool inThisScope)
{
    const ParseResult parsed = Parse(text, m_frame.GetRoutine().script);
    if (parsed.error)
        RaiseAtCaller(*parsed.error);
    m_frame.GetEnvironment().Define(*parsed.program);
    m_frame.GetGuard().CheckStack(m_frame.GetDepth());
    Frame frame(parsed.program->main, m_frame.GetEnvironment(), m_frame.GetGuard(), m_frame.GetDepth() + 1,
                inThisScope ? m_frame.GetSelf() : nullptr, inThisScope ? &m_frame : nullptr);
    try {
        Executor(frame).Run();
    } catch (const ScriptError& error) {
        RaiseAtCaller(error);
    }
}

const Routine* Evaluator::ReferencedProcedure(const Value& value)
{
    if (!value.Is(Type::Object))
        return nullptr;
    const auto* reference = dynamic_cast<const ProcedureReference*>(value.GetObject());
    return reference ? &reference->GetProcedure() : nullptr;
}

}  // namespace vexo::script
