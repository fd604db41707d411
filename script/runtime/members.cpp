// The objects of scripts' classes, as Evaluator creates them and reaches their members.
#include "script/runtime/evaluator.h"

#include <QScopeGuard>

namespace vexo::script {

namespace {

const Arguments& FirstList(const std::vector<Arguments>& lists)
{
    static const Arguments none;
    return lists.empty() ? none : lists.front();
}

/// What the parentheses around it hold, or null.
const Expression* InsideParentheses(const Expression& expression)
{
    const auto* unary = std::get_if<UnaryExpression>(&expression.node);
    return unary && unary->operation == UnaryOperator::Plus ? unary->operand.get() : nullptr;
}

}  // namespace

void Evaluator::Assign(const MemberExpression& target, Value value, bool isSet)
{
    const Value object = ObjectOf(target);
    LibraryState& library = m_frame.GetEnvironment().library;
    if (library.IsErrorObject(object)) {
        if (isSet || !target.lists.empty() || !AssignErrorMember("err." + target.key, value, library))
            Raise(Fault::NoSuchMember, target.member);
        return;
    }
    const std::shared_ptr<Instance> instance = InstanceOf(object, target.member);
    WriteMember(instance, MemberOf(*instance, target), target.lists, target.member, std::move(value), isSet);
}

void Evaluator::Call(const MemberExpression& callee)
{
    if (callee.key.isEmpty()) {
        if (const std::optional<NameIndex> procedure = ParenthesisedProcedure(callee))
            CallName(*procedure, callee.lists);
        else
            Index(ObjectOf(callee), callee.lists, 0, {});
        return;
    }
    ReadMember(ObjectOf(callee), callee, true);
}

void Evaluator::FinishReleased()
{
    Environment& environment = m_frame.GetEnvironment();
    if (environment.isFreeing)
        return;  // the loop that runs further out reaches them
    environment.isFreeing = true;
    // The script did not call the Class_Terminates, so what they do to Err is not its to see.
    const auto done = qScopeGuard([&environment, error = environment.library.lastError] {
        environment.isFreeing = false;
        environment.library.lastError = error;
    });
    while (!environment.released.empty()) {
        Instance* instance = environment.released.back();
        environment.released.pop_back();
        const Routine* terminate = instance->GetDefinition().terminate;
        if (!terminate || instance->IsTerminated()) {
            delete instance;
            continue;
        }
        // Counted again, the object lives on if its Class_Terminate keeps a reference to it.
        instance->MarkTerminated();
        try {
            CallProcedure(*terminate, {}, "Class_Terminate", Instance::Revive(instance));
        } catch (const ScriptError&) {
            // No script is there to handle it: the statement that let the object go has ended.
        }
    }
}

Value Evaluator::Evaluate(const MemberExpression& member)
{
    if (member.key.isEmpty()) {
        if (const std::optional<NameIndex> procedure = ParenthesisedProcedure(member))
            return EvaluateName(*procedure, member.lists);
        return Index(ObjectOf(member), member.lists, 0, {});
    }
    return ReadMember(ObjectOf(member), member, false);
}

Value Evaluator::DefaultValue(const Value& object)
{
    if (object.IsNothing())
        Raise(Fault::ObjectNotSet);
    const LibraryState& library = m_frame.GetEnvironment().library;
    if (library.IsErrorObject(object))
        return Value::Long(library.lastError.number);
    const auto* instance = dynamic_cast<const Instance*>(object.GetObject());
    const Routine* member = instance ? instance->GetDefinition().defaultMember : nullptr;
    if (!member)
        Raise(Fault::NoSuchMember);
    if (!member->GivesValue())
        Raise(Fault::TypeMismatch, member->key);
    const Value value =
        CallProcedure(*member, {}, member->key, std::static_pointer_cast<Instance>(object.ShareObject()));
    return value.Is(Type::Object) ? DefaultValue(value) : value;
}

std::optional<NameIndex> Evaluator::ParenthesisedProcedure(const MemberExpression& member)
{
    const Expression* inner = member.object.get();
    while (const Expression* deeper = InsideParentheses(*inner))
        inner = deeper;
    const auto* reference = std::get_if<Reference>(&inner->node);
    if (!reference || !reference->lists.empty())
        return std::nullopt;
    const Binding& binding = m_frame.Bind(reference->name);
    const bool holdsProcedure =
        binding.place && !binding.place->IsProjectVariable() && ReferencedProcedure(binding.place->Read());
    const bool isProcedure = binding.IsCallable() || holdsProcedure;
    return isProcedure ? std::optional(reference->name) : std::nullopt;
}

Value Evaluator::Evaluate(const NewExpression& creation)
{
    Environment& environment = m_frame.GetEnvironment();
    const auto found = environment.classes.find(creation.key);
    if (found == environment.classes.end())
        Raise(Fault::ClassNotDefined, creation.className);
    std::shared_ptr<Instance> instance = Instance::Create(found->second, environment);
    if (const Routine* initialize = found->second->initialize)
        CallProcedure(*initialize, {}, "Class_Initialize", instance);
    return Value::Of(std::move(instance));
}

Value Evaluator::ObjectOf(const MemberExpression& member)
{
    return member.object ? Evaluate(*member.object) : m_frame.GetWithSubjects().back();
}

std::shared_ptr<Instance> Evaluator::InstanceOf(const Value& object, const QString& member) const
{
    if (!object.Is(Type::Object) || object.IsNothing())
        Raise(Fault::ObjectRequired, member);
    std::shared_ptr<Instance> instance = std::dynamic_pointer_cast<Instance>(object.ShareObject());
    if (!instance)
        Raise(Fault::NoSuchMember, member);
    return instance;
}

const ClassDefinition::Member& Evaluator::MemberOf(const Instance& instance,
                                                   const MemberExpression& member) const
{
    const ClassDefinition::Member* found = instance.GetDefinition().Find(member.key);
    if (!found)
        Raise(Fault::NoSuchMember, member.member);
    return *found;
}

/// A private member is for the code of its class alone.
bool Evaluator::MayUse(const Instance& instance, bool isPrivate) const
{
    const std::shared_ptr<Instance>& self = m_frame.GetSelf();
    return !isPrivate || (self && &self->GetDefinition() == &instance.GetDefinition());
}

Value Evaluator::ReadMember(const Value& object, const MemberExpression& member, bool isStatement)
{
    if (m_frame.GetEnvironment().library.IsErrorObject(object)) {
        const Builtin* builtin = FindBuiltin("err." + member.key);
        if (!builtin)
            Raise(Fault::NoSuchMember, member.member);
        return Index(CallBuiltin(*builtin, FirstList(member.lists)), member.lists, 1, member.member);
    }
    const std::shared_ptr<Instance> instance = InstanceOf(object, member.member);
    const ClassDefinition::Member& found = MemberOf(*instance, member);
    if (found.field) {
        if (!MayUse(*instance, found.isPrivateField))
            Raise(Fault::NoSuchMember, member.member);
        return Index(instance->Field(*found.field).value, member.lists, 0, member.member);
    }
    const Routine* routine = found.get;
    if (!routine || !MayUse(*instance, routine->isPrivate))
        Raise(Fault::NoSuchMember, member.member);
    if (!isStatement && !routine->GivesValue())
        Raise(Fault::TypeMismatch, member.member);
    Value result = CallProcedure(*routine, FirstList(member.lists), member.member, instance);
    return Index(std::move(result), member.lists, 1, member.member);
}

void Evaluator::WriteMember(const std::shared_ptr<Instance>& instance, const ClassDefinition::Member& member,
                            const std::vector<Arguments>& lists, const QString& name, Value value, bool isSet)
{
    if (member.field) {
        if (!MayUse(*instance, member.isPrivateField))
            Raise(Fault::NoSuchMember, name);
        Place place(instance->Field(*member.field));
        for (const Arguments& list : lists)
            place.Subscript(EvaluateSubscripts(list));
        place.Write(std::move(value));
        return;
    }
    const Routine* routine = isSet ? member.set : member.let;
    if (!routine || !MayUse(*instance, routine->isPrivate))
        Raise(member.get ? Fault::WrongArgumentCount : Fault::NoSuchMember, name);
    if (lists.size() > 1)
        Raise(Fault::WrongArgumentCount, name);
    CallProcedure(*routine, FirstList(lists), name, instance, &value);
}

}  // namespace vexo::script
