#pragma once

#include "script/runtime/evaluator.h"

namespace vexo::script {

/// Carries out the statements of one frame, with that frame's On Error mode.
class Executor
{
public:
    explicit Executor(Frame& frame);

    /// Declares the routine's variables and runs its body.
    void Run();

private:
    Flow Execute(const Block& block);
    Flow Execute(const Assignment& statement);
    Flow Execute(const CallStatement& statement);
    Flow Execute(const ExpressionStatement& statement);
    Flow Execute(const WithStatement& statement);
    Flow Execute(const IfStatement& statement);
    Flow Execute(const SelectStatement& statement);
    Flow Execute(const ForStatement& statement);
    Flow Execute(const ForEachStatement& statement);
    Flow Execute(const LoopStatement& statement);
    Flow Execute(const ExitStatement& statement);
    Flow Execute(const ReDimStatement& statement);
    Flow Execute(const EraseStatement& statement);
    Flow Execute(const OnErrorStatement& statement);

    bool Holds(const Condition& condition, bool afterError);
    bool Matches(const SelectStatement::Case& branch, const Value& subject);
    void HandleError(ScriptError& error, int line);
    Flow RunOnceAfterError(ScriptError& error, const Block& body);

    Frame& m_frame;
    Evaluator m_evaluator;
    bool m_resumesNext = false;
    int m_line = 0;  ///< of the statement that runs
};

}  // namespace vexo::script
