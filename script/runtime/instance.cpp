#include "script/runtime/instance.h"

#include "script/runtime/environment.h"
#include "script/runtime/frame.h"

namespace vexo::script {

namespace {

/// A node of the environment's set of instances, and its share of the buckets.
constexpr std::int64_t kRegistryBytes = HeapBytes(16) + 16;

std::shared_ptr<Instance> Own(Instance* instance, Environment& environment)
{
    return {instance, [&environment](Instance* released) { environment.Release(released); }};
}

}  // namespace

std::shared_ptr<Instance> Instance::Create(std::shared_ptr<const ClassDefinition> definition,
                                           Environment& environment)
{
    // Should counting fail, the deleter has already handed the object to the environment.
    auto* instance = new Instance(std::move(definition), environment);
    std::shared_ptr<Instance> owned = Own(instance, environment);
    for (std::size_t index = 0; index < instance->m_fields.size(); ++index)
        InitializeVariable(instance->m_fields[index], instance->m_definition->fields[index]);
    return owned;
}

std::shared_ptr<Instance> Instance::Revive(Instance* instance)
{
    return Own(instance, instance->m_environment);
}

Instance::Instance(std::shared_ptr<const ClassDefinition> definition, Environment& environment)
    : m_definition(std::move(definition))
    , m_environment(environment)
    , m_fields(m_definition->fields.size())
    , m_share(HeapBytes(std::int64_t{sizeof(Instance)}) + HeapBytes(kSharedDeleterBytes) +
              HeapBytes(std::ssize(m_fields) * std::int64_t{sizeof(Variable)}) + kRegistryBytes +
              kUnlistedBytes)
{
    m_environment.instances.insert(this);
}

Instance::~Instance()
{
    m_environment.instances.erase(this);
}

void Instance::MoveFieldsTo(std::vector<Value>& values)
{
    for (Variable& field : m_fields)
        values.push_back(std::move(field.value));
}

const QString& ProcedureReference::GetClassName() const
{
    static const QString kName = "Object";
    return kName;
}

}  // namespace vexo::script
