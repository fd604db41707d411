#include "script/syntax/scope.h"

#include "script/error.h"
#include "script/values/constants.h"

namespace vexo::script {

Scope::Scope(Routine& routine, const Scope* outer)
    : m_routine(routine)
    , m_outer(outer)
{}

NameIndex Scope::Use(const QString& text)
{
    const auto [entry, isNew] = m_indices.try_emplace(text.toLower(), m_routine.names.size());
    if (isNew) {
        Name& name = m_routine.names.emplace_back();
        name.text = text;
        name.key = entry->first;
    }
    return entry->second;
}

NameIndex Scope::UseMember(const QString& object, const QString& member)
{
    const NameIndex index = Use(object + '.' + member);
    m_routine.names[index].isMember = true;
    return index;
}

Name& Scope::Declare(const Token& token, Name::Role role)
{
    Name& name = m_routine.names[Use(token.text)];
    const bool repeats = name.role == role && (role == Name::Role::Variable || role == Name::Role::Procedure);
    if (name.role != Name::Role::Undeclared && !repeats)
        RaiseSyntaxError(token.line, "Name redefined: '" + token.text + "'");
    name.role = role;
    name.line = token.line;
    return name;
}

NameIndex Scope::DeclareIfNew(const Token& token)
{
    if (!FindDeclared(token.key))
        Declare(token, Name::Role::Variable);
    return Use(token.text);
}

Value Scope::Fold(const Expression& expression, int line) const
{
    try {
        return FoldNode(expression, line);
    } catch (const ScriptError& error) {
        RaiseSyntaxError(line, error.description);
    }
}

const Name* Scope::FindDeclared(const QString& key) const
{
    const auto found = m_indices.find(key);
    if (found != m_indices.end() && m_routine.names[found->second].role != Name::Role::Undeclared)
        return &m_routine.names[found->second];
    return m_outer ? m_outer->FindDeclared(key) : nullptr;
}

Value Scope::FoldNode(const Expression& expression, int line) const
{
    if (const auto* literal = std::get_if<Literal>(&expression.node))
        return literal->value;
    if (const auto* unary = std::get_if<UnaryExpression>(&expression.node))
        return Apply(unary->operation, FoldNode(*unary->operand, line));
    if (const auto* binary = std::get_if<BinaryExpression>(&expression.node))
        return Apply(binary->operation, FoldNode(*binary->left, line), FoldNode(*binary->right, line));

    const auto* reference = std::get_if<Reference>(&expression.node);
    if (!reference)
        RaiseSyntaxError(line, "Expected a constant");
    const QString& key = m_routine.names[reference->name].key;
    const Value* value = FindConstant(key);
    if (const Name* declared = FindDeclared(key))
        value = declared->role == Name::Role::Constant ? &declared->constant : nullptr;
    if (!value || !reference->lists.empty())
        RaiseSyntaxError(line, "Expected a constant");
    return *value;
}

}  // namespace vexo::script
