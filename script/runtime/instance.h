#pragma once

#include "script/runtime/place.h"
#include "script/syntax/tree.h"

namespace vexo::script {

struct Environment;

/// An object of a script's class: its variables. It is counted by the values that refer to it. When the last
/// of them goes, the environment is handed the object, so that Class_Terminate runs between two statements
/// and never in the middle of an assignment.
class Instance final : public Object
{
public:
    /// Creates the variables; Class_Initialize is the caller's to run.
    static std::shared_ptr<Instance> Create(std::shared_ptr<const ClassDefinition> definition,
                                            Environment& environment);
    /// Counts the object again while its Class_Terminate runs. It is freed when that count ends.
    static std::shared_ptr<Instance> Revive(Instance* instance);

    ~Instance() override;
    Q_DISABLE_COPY_MOVE(Instance)

    const QString& GetClassName() const override { return m_definition->name; }
    const ClassDefinition& GetDefinition() const { return *m_definition; }
    Variable& Field(std::size_t index) { return m_fields[index]; }
    /// Empties the variables, which breaks the cycles that objects can refer to each other in.
    void MoveFieldsTo(std::vector<Value>& values);

    bool IsTerminated() const { return m_isTerminated; }
    void MarkTerminated() { m_isTerminated = true; }

private:
    Instance(std::shared_ptr<const ClassDefinition> definition, Environment& environment);

    std::shared_ptr<const ClassDefinition> m_definition;
    Environment& m_environment;
    std::vector<Variable> m_fields;
    MemoryShare m_share;
    bool m_isTerminated = false;
};

/// What GetRef gives: a procedure that a variable holds, and that is called through it.
class ProcedureReference final : public Object
{
public:
    explicit ProcedureReference(std::shared_ptr<const Routine> procedure)
        : m_procedure(std::move(procedure))
    {}

    const QString& GetClassName() const override;
    const Routine& GetProcedure() const { return *m_procedure; }

private:
    std::shared_ptr<const Routine> m_procedure;
};

}  // namespace vexo::script
