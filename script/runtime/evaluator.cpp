#include "script/runtime/evaluator.h"

#include "script/runtime/executor.h"
#include "script/values/conversion.h"

namespace vexo::script {

namespace {

bool IsCall(const Binding& binding, const std::vector<Arguments>& lists)
{
    return binding.IsCallable() && (!binding.place || !lists.empty());
}

}  // namespace

Value Evaluator::Evaluate(const Expression& expression)
{
    // This is the interpreter's innermost step, and std::visit would cost it several stack frames.
    if (const auto* reference = std::get_if<Reference>(&expression.node))
        return Evaluate(*reference);
    if (const auto* binary = std::get_if<BinaryExpression>(&expression.node))
        return Evaluate(*binary);
    if (const auto* unary = std::get_if<UnaryExpression>(&expression.node))
        return Evaluate(*unary);
    if (const auto* literal = std::get_if<Literal>(&expression.node))
        return Evaluate(*literal);
    if (const auto* member = std::get_if<MemberExpression>(&expression.node))
        return Evaluate(*member);
    return Evaluate(std::get<NewExpression>(expression.node));
}

Value Evaluator::EvaluateValue(const Expression& expression)
{
    Value value = Evaluate(expression);
    return value.Is(Type::Object) ? DefaultValue(value) : value;
}

Subscripts Evaluator::EvaluateSubscripts(const Arguments& expressions)
{
    Subscripts subscripts;
    for (const Expression& expression : expressions)
        subscripts.push_back(ToLong(EvaluateValue(expression)));
    return subscripts;
}

void Evaluator::Assign(const Reference& target, Value value, bool isSet)
{
    const Binding& binding = m_frame.Bind(target.name);
    if (!binding.place && binding.member) {
        WriteMember(m_frame.GetSelf(), *binding.member, target.lists, NameAt(target.name).text,
                    std::move(value), isSet);
        return;
    }
    const bool isBuiltin = !binding.place && target.lists.empty();
    if (isBuiltin && AssignErrorMember(NameAt(target.name).key, value, m_frame.GetEnvironment().library))
        return;
    const Place& place = PlaceOf(target.name);
    if (target.lists.empty())
        place.Write(std::move(value));
    else
        ElementOf(place, target).Write(std::move(value));
}

void Evaluator::Call(const Reference& callee)
{
    CallName(callee.name, callee.lists);
}

void Evaluator::CallName(NameIndex name, const std::vector<Arguments>& lists)
{
    const Binding& binding = m_frame.Bind(name);
    if (lists.size() <= 1 && !binding.IsCallable() && binding.place) {
        // Held while the procedure runs, which may empty the variable.
        const Value held = binding.place->Read();
        if (const Routine* procedure = ReferencedProcedure(held)) {
            static const Arguments none;
            CallProcedure(*procedure, lists.empty() ? none : lists.front(), NameAt(name).text);
            return;
        }
    }
    if (!binding.IsCallable() || lists.size() > 1)
        Raise(Fault::TypeMismatch, NameAt(name).text);
    Call(binding, name, lists);
    if (binding.builtin && binding.builtin->usage == Usage::Conversion)
        Raise(Fault::UnsupportedType, NameAt(name).text);
}

const Place& Evaluator::PlaceOf(NameIndex name, bool mayDeclare)
{
    const Binding& binding = m_frame.Bind(name, mayDeclare);
    if (!binding.place || binding.place->IsConstant())
        Raise(Fault::IllegalAssignment, NameAt(name).text);
    return *binding.place;
}

Value Evaluator::Evaluate(const UnaryExpression& unary)
{
    // Parentheses are a plus, which leaves an object as it is: `Set o = (o)`.
    if (unary.operation == UnaryOperator::Plus)
        return Evaluate(*unary.operand);
    return Apply(unary.operation, EvaluateValue(*unary.operand));
}

Value Evaluator::Evaluate(const BinaryExpression& binary)
{
    if (binary.operation == BinaryOperator::Is)
        return Apply(binary.operation, Evaluate(*binary.left), Evaluate(*binary.right));
    const Value left = EvaluateValue(*binary.left);
    const Value right = EvaluateValue(*binary.right);
    return Apply(binary.operation, left, right, {binary.left->isLiteral, binary.right->isLiteral});
}

Value Evaluator::EvaluateName(NameIndex name, const std::vector<Arguments>& lists)
{
    const Binding& binding = m_frame.Bind(name);
    const bool isCall = IsCall(binding, lists);
    if (isCall && binding.procedure && !binding.procedure->GivesValue())
        Raise(Fault::TypeMismatch, NameAt(name).text);
    if (!isCall && !binding.place)
        Raise(Fault::NoSuchMember, NameAt(name).text);  // a property that can only be assigned

    if (isCall)
        return Index(Call(binding, name, lists), lists, 1, NameAt(name).text);
    if (lists.empty())
        return binding.place->Read();
    Value value = binding.place->Read();
    if (const Routine* procedure = ReferencedProcedure(value)) {
        if (!procedure->GivesValue())
            Raise(Fault::TypeMismatch, NameAt(name).text);
        value = CallProcedure(*procedure, lists.front(), NameAt(name).text);
        return Index(std::move(value), lists, 1, NameAt(name).text);
    }
    return Index(std::move(value), lists, 0, NameAt(name).text);
}

Value Evaluator::Index(Value value, const std::vector<Arguments>& lists, std::size_t first,
                       const QString& name)
{
    for (std::size_t list = first; list < lists.size(); ++list) {
        if (!value.Is(Type::Array))
            Raise(Fault::TypeMismatch, name);
        value = Value(value.GetArray().At(EvaluateSubscripts(lists[list])));
    }
    return value;
}

Value Evaluator::Call(const Binding& callee, NameIndex name, const std::vector<Arguments>& lists)
{
    static const Arguments none;
    const Arguments& arguments = lists.empty() ? none : lists.front();
    if (callee.builtin)
        return CallBuiltin(*callee.builtin, arguments);
    return CallProcedure(*callee.procedure, arguments, NameAt(name).text,
                         callee.member ? m_frame.GetSelf() : nullptr);
}

Value Evaluator::CallBuiltin(const Builtin& builtin, const Arguments& arguments)
{
    std::vector<Value> values;
    values.reserve(arguments.size());
    const bool keepsObjects = builtin.usage == Usage::KeepsObjects;
    for (const Expression& argument : arguments)
        values.push_back(keepsObjects ? Evaluate(argument) : EvaluateValue(argument));
    m_frame.GetGuard().CheckCancelled();
    if (builtin.code != CodeFunction::None) {
        if (values.size() != 1)
            Raise(Fault::WrongArgumentCount, builtin.name);
        return CallCodeFunction(builtin.code, ToString(values.front()));
    }
    return Invoke(builtin, values, m_frame.GetEnvironment().library);
}

Value Evaluator::CallProcedure(const Routine& routine, const Arguments& arguments, const QString& name,
                               std::shared_ptr<Instance> self, const Value* assigned)
{
    m_frame.GetGuard().CheckStack(m_frame.GetDepth());
    if (arguments.size() + (assigned ? 1 : 0) != routine.parameterCount)
        Raise(Fault::WrongArgumentCount, name);

    Frame frame(routine, m_frame.GetEnvironment(), m_frame.GetGuard(), m_frame.GetDepth() + 1,
                std::move(self));
    for (NameIndex index = 0; index < arguments.size(); ++index) {
        const bool byReference = routine.names[index].role == Name::Role::ByRefParameter;
        if (std::optional<Place> place = byReference ? FindPlace(arguments[index]) : std::nullopt)
            frame.PassByReference(index, std::move(*place));
        else
            frame.PassByValue(index, Evaluate(arguments[index]));
    }
    if (assigned)
        frame.PassByValue(arguments.size(), *assigned);
    Executor(frame).Run();
    return frame.GetResult();
}

std::optional<Place> Evaluator::FindPlace(const Expression& argument)
{
    const auto* reference = std::get_if<Reference>(&argument.node);
    if (!reference)
        return std::nullopt;
    const Binding& binding = m_frame.Bind(reference->name);
    if (IsCall(binding, reference->lists) || !binding.place || binding.place->IsConstant())
        return std::nullopt;
    // f(1) calls the procedure that f holds, whose result is passed as a value.
    if (!reference->lists.empty() && ReferencedProcedure(binding.place->Read()))
        return std::nullopt;
    Place place = ElementOf(*binding.place, *reference);
    if (!reference->lists.empty())
        place.Read();  // a wrong subscript is the caller's error
    return place;
}

Place Evaluator::ElementOf(Place place, const Reference& reference)
{
    for (const Arguments& list : reference.lists)
        place.Subscript(EvaluateSubscripts(list));
    return place;
}

}  // namespace vexo::script
