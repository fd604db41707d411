#pragma once

#include "script/runtime/environment.h"
#include "script/runtime/instance.h"
#include "script/syntax/tree.h"

namespace vexo::script {

/// What a name stands for. It can be a place and something to call at once: a function's own name inside
/// it, or a project variable that is named like a built-in. Then the parentheses decide.
struct Binding {
    bool IsCallable() const { return procedure || builtin; }
    bool IsBound() const { return place || IsCallable() || member; }

    std::optional<Place> place;
    const Routine* procedure = nullptr;
    const Builtin* builtin = nullptr;
    const ClassDefinition::Member* member = nullptr;  ///< a procedure of the class, called on Me
    /// Keeps a global procedure while it runs, which Execute can define anew or a Dim replace meanwhile.
    std::shared_ptr<const Routine> owner;
};

/// Gives the variable its declared value: empty, an array of the declared bounds, or the constant.
void InitializeVariable(Variable& variable, const Name& name);

/// One execution of a routine: its local variables, and the meaning of each name, found at its first use.
/// A name is, in this order: a local, Me and the members of its class, a project variable, a global, a
/// built-in, or else a new variable.
class Frame
{
public:
    /// `self` is the object whose procedure runs, if any. `caller` is the frame whose names code that it
    /// runs by Eval or Execute shares.
    Frame(const Routine& routine, Environment& environment, const RunGuard& guard, int depth = 0,
          std::shared_ptr<Instance> self = {}, Frame* caller = nullptr);
    Q_DISABLE_COPY_MOVE(Frame)

    const Routine& GetRoutine() const { return m_routine; }
    Environment& GetEnvironment() const { return m_environment; }
    const RunGuard& GetGuard() const { return m_guard; }
    /// How many calls lie between the script and this frame.
    int GetDepth() const { return m_depth; }
    const std::shared_ptr<Instance>& GetSelf() const { return m_self; }

    /// The subjects of the With blocks that run, the innermost last.
    std::vector<Value>& GetWithSubjects() { return m_withSubjects; }

    void PassByValue(NameIndex parameter, Value value);
    void PassByReference(NameIndex parameter, Place place);
    /// Creates the variables and constants that the routine declares.
    void Declare();
    Value GetResult() const;

    /// `mayDeclare` lets ReDim create a variable in spite of Option Explicit.
    const Binding& Bind(NameIndex index, bool mayDeclare = false);

private:
    struct Slot {
        Binding binding;
        Variable local;
    };

    bool IsMain() const { return m_routine.kind == Routine::Kind::Main; }
    void DeclareGlobal(const Name& name);
    void DeclareLocal(const Name& name, Slot& slot);
    Binding FindOutside(const Name& name, Variable& spare) const;
    const Builtin* FindFunction(const QString& key) const;

    const Routine& m_routine;
    Environment& m_environment;
    const RunGuard& m_guard;
    int m_depth;
    std::shared_ptr<Instance> m_self;
    Frame* m_caller;
    std::vector<Slot> m_slots;
    std::vector<Value> m_withSubjects;
};

}  // namespace vexo::script
