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
    /// Evaluates an expression whose value is wanted, as an operand or a condition. An object gives the
    /// value of its Default member, and Err its number.
    Value EvaluateValue(const Expression& expression);
    Subscripts EvaluateSubscripts(const Arguments& expressions);
    void Assign(const Reference& target, Value value, bool isSet = false);
    void Assign(const MemberExpression& target, Value value, bool isSet);
    /// Calls a procedure as a statement does, dropping its result.
    void Call(const Reference& callee);
    void Call(const MemberExpression& callee);
    /// Runs the Class_Terminate of the objects that are no longer referred to, and frees them.
    void FinishReleased();
    /// The place that a name stands for; an error when it cannot be assigned to.
    const Place& PlaceOf(NameIndex name, bool mayDeclare = false);

private:
    Value Evaluate(const Literal& literal) { return literal.value; }
    Value Evaluate(const UnaryExpression& unary);
    Value Evaluate(const BinaryExpression& binary);
    Value Evaluate(const Reference& reference) { return EvaluateName(reference.name, reference.lists); }
    Value Evaluate(const MemberExpression& member);
    Value Evaluate(const NewExpression& creation);

    /// A name and the lists after it, as `f(1)(2)`, or `(f)(1)(2)` in which they are written apart.
    Value EvaluateName(NameIndex name, const std::vector<Arguments>& lists);
    void CallName(NameIndex name, const std::vector<Arguments>& lists);
    Value Call(const Binding& callee, NameIndex name, const std::vector<Arguments>& lists);
    Value CallBuiltin(const Builtin& builtin, const Arguments& arguments);
    /// `self` is the object whose procedure it is; `assigned` the value that a Property Let or Set takes.
    Value CallProcedure(const Routine& routine, const Arguments& arguments, const QString& name,
                        std::shared_ptr<Instance> self = {}, const Value* assigned = nullptr);
    /// The elements that the lists from `first` on pick out of nested arrays.
    Value Index(Value value, const std::vector<Arguments>& lists, std::size_t first, const QString& name);

    // Eval, Execute, ExecuteGlobal and GetRef, in code_functions.cpp.
    Value CallCodeFunction(CodeFunction function, const QString& text);
    Value EvaluateText(const QString& text);
    void ExecuteText(const QString& text, bool inThisScope);
    /// The procedure that a variable holds through GetRef, or null.
    static const Routine* ReferencedProcedure(const Value& value);

    // Members of objects, in members.cpp.
    Value DefaultValue(const Value& object);
    /// The procedure's name in `(f)(1)`, which calls f with 1 as `f(1)` does; none where the parentheses
    /// hold another value, which the lists then index.
    std::optional<NameIndex> ParenthesisedProcedure(const MemberExpression& member);
    Value ObjectOf(const MemberExpression& member);
    std::shared_ptr<Instance> InstanceOf(const Value& object, const QString& member) const;
    const ClassDefinition::Member& MemberOf(const Instance& instance, const MemberExpression& member) const;
    bool MayUse(const Instance& instance, bool isPrivate) const;
    Value ReadMember(const Value& object, const MemberExpression& member, bool isStatement);
    void WriteMember(const std::shared_ptr<Instance>& instance, const ClassDefinition::Member& member,
                     const std::vector<Arguments>& lists, const QString& name, Value value, bool isSet);
    std::optional<Place> FindPlace(const Expression& argument);
    Place ElementOf(Place place, const Reference& reference);
    const Name& NameAt(NameIndex index) const { return m_frame.GetRoutine().names[index]; }

    Frame& m_frame;
};

}  // namespace vexo::script
