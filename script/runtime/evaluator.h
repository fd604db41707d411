#pragma once

#include "script/runtime/frame.h"

namespace vexo::script {

/// Works out expressions in one frame, and makes the calls in them.
class Evaluator
{
public:
    explicit Evaluator(Frame& frame)
        : m_frame(frame)
    {}

    Value Evaluate(const Expression& expression);
    Subscripts EvaluateSubscripts(const Arguments& expressions);
    void Assign(const Reference& target, Value value);
    /// Calls a procedure as a statement does, dropping its result.
    void Call(const Reference& callee);
    /// The place that a name stands for; an error when it cannot be assigned to.
    const Place& PlaceOf(NameIndex name, bool mayDeclare = false);

private:
    Value Evaluate(const Literal& literal) { return literal.value; }
    Value Evaluate(const UnaryExpression& unary);
    Value Evaluate(const BinaryExpression& binary);
    Value Evaluate(const Reference& reference);

    Value Call(const Binding& callee, const Reference& reference);
    Value CallBuiltin(const Builtin& builtin, const Arguments& arguments);
    Value CallProcedure(const Routine& routine, const Arguments& arguments, const QString& name);
    std::optional<Place> FindPlace(const Expression& argument);
    Place ElementOf(Place place, const Reference& reference);
    const Name& NameAt(NameIndex index) const { return m_frame.GetRoutine().names[index]; }

    Frame& m_frame;
};

}  // namespace vexo::script
