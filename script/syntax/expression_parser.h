#pragma once

#include "script/syntax/scope.h"
#include "script/syntax/token_reader.h"

namespace vexo::script {

/// Parses expressions by precedence climbing.
class ExpressionParser
{
public:
    ExpressionParser(TokenReader& tokens, Scope& scope);

    Expression Parse();
    /// A name, or an object and its member.
    NameIndex ParseName();
    /// A name and all the parenthesised lists after it.
    Reference ParseReference();
    /// One or more expressions between commas.
    Arguments ParseList();
    /// Like a list, but an argument before a comma may be left out.
    Arguments ParseArguments();

private:
    Expression ParseFrom(int lowestPrecedence);
    Expression ParseOperand();
    Expression ParseSigned();
    Expression ParsePrimary();
    Expression MakeUnary(UnaryOperator operation, Expression operand) const;
    int HeightAbove(int height) const;

    TokenReader& m_tokens;
    Scope& m_scope;
};

Expression MakeLiteralExpression(Value value);

}  // namespace vexo::script
