#include "script/runtime/executor.h"

#include "script/values/arithmetic.h"
#include "script/values/conversion.h"

#include <QScopeGuard>

namespace vexo::script {

namespace {

/// How a loop ends when its body has not run to its end. `own` is the Exit that is meant for this loop.
Flow AfterLoop(Flow flow, Flow own)
{
    return flow == own ? Flow::Next : flow;
}

}  // namespace

Executor::Executor(Frame& frame)
    : m_frame(frame)
    , m_evaluator(frame)
{}

void Executor::Run()
{
    m_frame.Declare();
    Execute(m_frame.GetRoutine().body);
}

Flow Executor::Execute(const Block& block)
{
    m_frame.GetGuard().CheckCancelled();  // also in a loop that has no statements
    for (const Statement& statement : block) {
        m_line = statement.line;
        try {
            const Flow flow = std::visit([this](const auto& node) { return Execute(node); }, statement.node);
            if (flow != Flow::Next)
                return flow;
        } catch (ScriptError& error) {
            HandleError(error, statement.line);
        }
        if (!m_frame.GetEnvironment().released.empty())
            m_evaluator.FinishReleased();
        m_frame.GetGuard().CheckCancelled();
    }
    return Flow::Next;
}

Flow Executor::Execute(const Assignment& statement)
{
    // Without Set an object gives the value of its Default member.
    Value value =
        statement.isSet ? m_evaluator.Evaluate(statement.value) : m_evaluator.EvaluateValue(statement.value);
    if (statement.isSet && !value.Is(Type::Object))
        Raise(Fault::ObjectRequired);
    // A read that was cut short by Stop has given no real value, which must not reach a variable.
    m_frame.GetGuard().CheckCancelled();
    if (const auto* reference = std::get_if<Reference>(&statement.target.node))
        m_evaluator.Assign(*reference, std::move(value), statement.isSet);
    else
        m_evaluator.Assign(std::get<MemberExpression>(statement.target.node), std::move(value),
                           statement.isSet);
    return Flow::Next;
}

Flow Executor::Execute(const CallStatement& statement)
{
    m_evaluator.Call(statement.callee);
    return Flow::Next;
}

Flow Executor::Execute(const ExpressionStatement& statement)
{
    m_evaluator.Call(std::get<MemberExpression>(statement.expression.node));
    return Flow::Next;
}

Flow Executor::Execute(const WithStatement& statement)
{
    std::vector<Value>& subjects = m_frame.GetWithSubjects();
    subjects.push_back(m_evaluator.Evaluate(statement.subject));
    const auto leave = qScopeGuard([&subjects] { subjects.pop_back(); });
    return Execute(statement.body);
}

Flow Executor::Execute(const IfStatement& statement)
{
    for (const IfStatement::Branch& branch : statement.branches) {
        if (Holds(branch.condition, true))
            return Execute(branch.body);
    }
    return Execute(statement.otherwise);
}

Flow Executor::Execute(const SelectStatement& statement)
{
    const Value subject = m_evaluator.EvaluateValue(statement.subject);
    for (const SelectStatement::Case& branch : statement.cases) {
        if (Matches(branch, subject))
            return Execute(branch.body);
    }
    return Execute(statement.otherwise);
}

Flow Executor::Execute(const ForStatement& statement)
{
    Value step;
    double last = 0;
    const Place* counter = nullptr;
    try {
        const Value first = ToNumber(m_evaluator.EvaluateValue(statement.first));
        last = ToDouble(m_evaluator.EvaluateValue(statement.last));
        step = ToNumber(m_evaluator.EvaluateValue(statement.step));
        counter = &m_evaluator.PlaceOf(statement.counter);
        counter->Write(first);
    } catch (ScriptError& error) {
        return RunOnceAfterError(error, statement.body);
    }

    const bool countsDown = ToDouble(step) < 0;
    for (;; counter->Write(Add(counter->Read(), step))) {
        const double current = ToDouble(counter->Read());
        if (countsDown ? current < last : current > last)
            return Flow::Next;
        if (const Flow flow = Execute(statement.body); flow != Flow::Next)
            return AfterLoop(flow, Flow::ExitFor);
    }
}

Flow Executor::Execute(const ForEachStatement& statement)
{
    Value collection;
    const Place* variable = nullptr;
    try {
        collection = m_evaluator.Evaluate(statement.collection);
        if (!collection.Is(Type::Array))
            Raise(Fault::NotACollection);
        variable = &m_evaluator.PlaceOf(statement.element);
    } catch (ScriptError& error) {
        return RunOnceAfterError(error, statement.body);
    }

    for (const Value& element : collection.GetArray().GetElements()) {
        variable->Write(element);
        if (const Flow flow = Execute(statement.body); flow != Flow::Next)
            return AfterLoop(flow, Flow::ExitFor);
    }
    if (!variable->IsProjectVariable())
        variable->Write({});
    return Flow::Next;
}

/// Under On Error Resume Next a loop whose header fails goes on with its body, and its Next ends it.
Flow Executor::RunOnceAfterError(ScriptError& error, const Block& body)
{
    const int line = m_line;
    HandleError(error, line);
    const Flow flow = Execute(body);
    m_line = line;
    return AfterLoop(flow, Flow::ExitFor);
}

Flow Executor::Execute(const LoopStatement& statement)
{
    while (!statement.before || Holds(*statement.before, true)) {
        if (const Flow flow = Execute(statement.body); flow != Flow::Next)
            return statement.endsAtExitDo ? AfterLoop(flow, Flow::ExitDo) : flow;
        if (statement.after && !Holds(*statement.after, false))
            break;
    }
    return Flow::Next;
}

Flow Executor::Execute(const ExitStatement& statement)
{
    if (statement.flow == Flow::ExitProcedure)
        m_frame.GetEnvironment().library.lastError = {};
    return statement.flow;
}

Flow Executor::Execute(const ReDimStatement& statement)
{
    // A fixed array is the error, before its new bounds are worked out.
    const Place& place = m_evaluator.PlaceOf(statement.name, true);
    if (place.IsFixedArray())
        Raise(Fault::FixedArray);
    place.ReDim(m_evaluator.EvaluateSubscripts(statement.upperBounds), statement.preserves);
    return Flow::Next;
}

Flow Executor::Execute(const EraseStatement& statement)
{
    m_evaluator.PlaceOf(statement.name).Erase();
    return Flow::Next;
}

Flow Executor::Execute(const OnErrorStatement& statement)
{
    m_resumesNext = statement.resumesNext;
    m_frame.GetEnvironment().library.lastError = {};
    return Flow::Next;
}

/// Under On Error Resume Next a failing test goes on with the line below it, which `afterError` brings about.
bool Executor::Holds(const Condition& condition, bool afterError)
{
    try {
        return IsTrue(m_evaluator.EvaluateValue(condition.expression)) != condition.isUntil;
    } catch (ScriptError& error) {
        HandleError(error, condition.line);
        return afterError;
    }
}

bool Executor::Matches(const SelectStatement::Case& branch, const Value& subject)
{
    try {
        for (const Expression& value : branch.values) {
            if (IsTrue(Apply(BinaryOperator::Equal, subject, m_evaluator.EvaluateValue(value),
                             {false, value.isLiteral})))
                return true;
        }
        return false;
    } catch (ScriptError& error) {
        HandleError(error, branch.line);
        return true;
    }
}

/// Called while the error is being caught: passes it on, or notes it in `Err` and lets the script go on.
void Executor::HandleError(ScriptError& error, int line)
{
    if (error.line == 0) {
        error.line = line;
        error.script = m_frame.GetRoutine().script;
    }
    if (!m_resumesNext)
        throw;
    m_frame.GetEnvironment().library.lastError = error;
}

}  // namespace vexo::script
