#include "script/runtime/environment.h"

#include "script/interpreter.h"
#include "script/runtime/instance.h"

namespace vexo::script {

namespace {

constexpr int kMaxCallDepth = 2500;

/// The rest is for what the last procedure does without calling another, which the parser's limits bound.
constexpr std::uintptr_t kStackForCalls = Interpreter::kStackBytes / 4 * 3;

std::uintptr_t StackPosition()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

}  // namespace

Environment::~Environment()
{
    isClosing = true;
    std::vector<Value> contents;
    for (Instance* instance : instances)
        instance->MoveFieldsTo(contents);
    variables.clear();
    replacedVariables.clear();
    contents.clear();
    FreeReleased();
}

void Environment::Define(const Program& program)
{
    for (const auto& procedure : program.procedures)
        procedures[procedure->key] = procedure;
    for (const auto& definition : program.classes)
        classes[definition->key] = definition;
}

void Environment::Release(Instance* instance) noexcept
{
    try {
        released.push_back(instance);
    } catch (const std::bad_alloc&) {
        delete instance;  // its Class_Terminate is lost, but not its memory
        return;
    }
    if (isClosing)
        FreeReleased();
}

void Environment::FreeReleased()
{
    // An object that is freed releases those that it refers to, which this loop then frees in turn, rather
    // than by a recursion as deep as a chain of objects is long.
    if (isFreeing)
        return;
    isFreeing = true;
    while (!released.empty()) {
        Instance* instance = released.back();
        released.pop_back();
        delete instance;
    }
    isFreeing = false;
}

void Environment::ReplaceVariable(const QString& key)
{
    if (auto node = variables.extract(key))
        replacedVariables.push_back(std::move(node));
}

RunGuard::RunGuard(std::stop_token stop)
    : m_stop(std::move(stop))
    , m_stackStart(StackPosition())
{}

void RunGuard::CheckStack(int depth) const
{
    if (depth >= kMaxCallDepth || StackPosition() + kStackForCalls < m_stackStart)
        Raise(Fault::OutOfStackSpace);
}

}  // namespace vexo::script
