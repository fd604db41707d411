#pragma once

#include "script/syntax/scope.h"
#include "script/syntax/token_reader.h"

#include <limits>

namespace vexo::script {

/// Parses expressions by precedence climbing.
class ExpressionParser
{
public:
    ExpressionParser(TokenReader& tokens, Scope& scope);

    Expression Parse();
    /// A name, or Err or MyObject and its member.
    NameIndex ParseName();
    /// A name and all the parenthesised lists after it.
    Reference ParseReference();
    /// A name, a member of the With subject or a parenthesised expression, and the members and lists after
    /// it, which end before the token at `end`.
    Expression ParsePostfix(std::size_t end = std::numeric_limits<std::size_t>::max());
    /// Takes "." and a member's name. Without an object the member is the With subject's.
    MemberExpression ParseMemberName(ExpressionPtr object);
    /// The member as an expression, whose height counts its object and arguments.
    Expression MakeMember(MemberExpression member) const;
    /// Counts the With blocks that the parsed code stands in, which `.member` needs.
    void EnterWith() { ++m_withDepth; }
    void LeaveWith() { --m_withDepth; }
    /// One or more expressions between commas.
    Arguments ParseList();
    /// Like a list, but an argument before a comma may be left out.
    Arguments ParseArguments();

private:
    Expression ParseFrom(int lowestPrecedence);
    Expression ParseOperand();
    Expression ParseSigned();
    Expression ParsePrimary();
    Expression ParseMember(ExpressionPtr object);
    void ParseLists(std::vector<Arguments>& lists);
    int HeightOf(const std::vector<Arguments>& lists, int height = 0) const;
    Expression MakeUnary(UnaryOperator operation, Expression operand) const;
    int HeightAbove(int height) const;

    TokenReader& m_tokens;
    Scope& m_scope;
    int m_withDepth = 0;
};

Expression MakeLiteralExpression(Value value);

/// Whether the token names Err or MyObject, whose members are the library's.
bool IsLibraryObject(const Token& token);

}  // namespace vexo::script
