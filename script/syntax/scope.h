#pragma once

#include "script/syntax/lexer.h"
#include "script/syntax/tree.h"

#include <QHashFunctions>

#include <unordered_map>

namespace vexo::script {

/// Collects the names of a routine while it is parsed, and works out its constant expressions.
class Scope
{
public:
    /// `outer` is the script's scope for a procedure, and null for the script itself.
    Scope(Routine& routine, const Scope* outer);

    Routine& GetRoutine() const { return m_routine; }

    NameIndex Use(const QString& text);
    NameIndex UseMember(const QString& object, const QString& member);
    /// A variable or a procedure may be declared again; any other clash is an error.
    Name& Declare(const Token& token, Name::Role role);
    /// Declares a variable unless the routine or the script has declared the name.
    NameIndex DeclareIfNew(const Token& token);

    /// The value of an expression of literals, operators and the constants declared so far.
    Value Fold(const Expression& expression, int line) const;

private:
    const Name* FindDeclared(const QString& key) const;
    Value FoldNode(const Expression& expression, int line) const;

    Routine& m_routine;
    const Scope* m_outer;
    std::unordered_map<QString, NameIndex> m_indices;
};

}  // namespace vexo::script
