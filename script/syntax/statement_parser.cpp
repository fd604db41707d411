#include "script/syntax/statement_parser.h"

#include "script/values/conversion.h"

#include <algorithm>

namespace vexo::script {

StatementParser::StatementParser(TokenReader& tokens, Scope& scope, std::function<void()> parseProcedure,
                                 std::function<void()> parseClass)
    : m_tokens(tokens)
    , m_scope(scope)
    , m_expressions(tokens, scope)
    , m_parseProcedure(std::move(parseProcedure))
    , m_parseClass(std::move(parseClass))
{}

Block StatementParser::ParseBlock()
{
    Block block;
    for (SkipSeparators(); !AtBlockEnd(); SkipSeparators()) {
        ParseStatement(block);
        ExpectStatementEnd();
    }
    return block;
}

void StatementParser::ExpectEnd(const char* word)
{
    if (!m_tokens.Accept("End") || !(m_tokens.Accept(word) || m_tokens.AcceptName(word)))
        m_tokens.Fail(QString("Expected 'End %1'").arg(word));
}

bool StatementParser::AtBlockEnd() const
{
    constexpr const char* kClosingWords[] = {"End", "Else", "ElseIf", "Case", "Next", "Loop", "Wend"};
    return m_tokens.Peek().kind == TokenKind::End ||
           std::ranges::any_of(kClosingWords, [this](const char* word) { return m_tokens.At(word); });
}

void StatementParser::SkipSeparators()
{
    while (m_tokens.Peek().kind == TokenKind::LineEnd || m_tokens.At(":"))
        m_tokens.Take();
}

void StatementParser::ExpectStatementEnd() const
{
    if (!m_tokens.AtStatementEnd())
        m_tokens.Fail("Expected end of statement");
}

void StatementParser::ParseStatement(Block& block)
{
    const TokenReader::Nesting nesting(m_tokens);
    // Stop calls a debugger, and does nothing where there is none.
    if (!m_tokens.Accept("Stop") && !ParseDeclaration(block))
        block.push_back(ParseAction());
}

bool StatementParser::ParseDeclaration(Block& block)
{
    // Visibility has no effect: all scripts of a project share one set of global names.
    const bool hasVisibility = m_parseProcedure && (m_tokens.Accept("Public") || m_tokens.Accept("Private"));
    if (m_tokens.At("Sub") || m_tokens.At("Function")) {
        if (!m_parseProcedure)
            m_tokens.Fail("A procedure cannot stand inside another");
        m_parseProcedure();
    } else if (m_tokens.At("Class") && m_parseClass) {
        m_parseClass();
    } else if (m_tokens.Accept("Const")) {
        ParseConst();
    } else if (hasVisibility || m_tokens.Accept("Dim")) {
        ParseDim();
    } else if (m_tokens.Accept("ReDim")) {
        ParseReDim(block);
    } else if (m_tokens.Accept("Erase")) {
        ParseErase(block);
    } else {
        return false;
    }
    return true;
}

void StatementParser::ParseDim()
{
    do {
        const Token& token = m_tokens.ExpectName();
        m_scope.Declare(token, Name::Role::Variable);
        if (!m_tokens.Accept("("))
            continue;
        Subscripts upperBounds;
        for (const Expression& bound : m_tokens.At(")") ? Arguments() : m_expressions.ParseList()) {
            const Value value = m_scope.Fold(bound, token.line);
            if (!IsWhole(value.GetType()))
                m_tokens.Fail("Expected integer constant");
            upperBounds.push_back(ToLong(value));
        }
        m_tokens.Expect(")");
        m_scope.Declare(token, Name::Role::Variable).upperBounds = upperBounds;
    } while (m_tokens.Accept(","));
}

void StatementParser::ParseConst()
{
    do {
        const Token& token = m_tokens.ExpectName();
        m_tokens.Expect("=");
        const Value value = m_scope.Fold(m_expressions.Parse(), token.line);
        m_scope.Declare(token, Name::Role::Constant).constant = value;
    } while (m_tokens.Accept(","));
}

void StatementParser::ParseReDim(Block& block)
{
    const bool preserves = m_tokens.AcceptName("Preserve");
    do {
        const Token& token = m_tokens.ExpectName();
        // In a procedure the array may be a global of another script, which only shows at run time.
        const bool isInMain = m_scope.GetRoutine().kind == Routine::Kind::Main;
        const NameIndex name = isInMain ? m_scope.DeclareIfNew(token) : m_scope.Use(token.text);
        m_tokens.Expect("(");
        block.push_back({token.line, ReDimStatement{name, m_expressions.ParseList(), preserves}});
        m_tokens.Expect(")");
    } while (m_tokens.Accept(","));
}

void StatementParser::ParseErase(Block& block)
{
    do {
        const Token& token = m_tokens.ExpectName();
        block.push_back({token.line, EraseStatement{m_scope.Use(token.text)}});
    } while (m_tokens.Accept(","));
}

Statement StatementParser::ParseAction()
{
    const int line = m_tokens.GetLine();
    if (m_tokens.Peek().kind == TokenKind::Name || m_tokens.At(".")) {
        std::optional<std::size_t> lastMember;
        if (m_tokens.At("=", SkipChain(&lastMember)))
            return {line, ParseAssignment(false)};
        if (lastMember)
            return {line, ParseMemberCall(*lastMember)};
        return {line, ParseCallWithoutParentheses()};
    }
    if (m_tokens.Accept("Set"))
        return {line, ParseAssignment(true)};
    if (m_tokens.Accept("Call"))
        return ParseCall(line);
    if (m_tokens.Accept("If"))
        return {line, ParseIf()};
    if (m_tokens.Accept("Select"))
        return {line, ParseSelect()};
    if (m_tokens.Accept("For")) {
        if (m_tokens.Accept("Each"))
            return {line, ParseForEach()};
        return {line, ParseFor()};
    }
    if (m_tokens.Accept("Do"))
        return {line, ParseDo()};
    if (m_tokens.Accept("While"))
        return {line, ParseWhile()};
    if (m_tokens.Accept("With"))
        return {line, ParseWith()};
    if (m_tokens.Accept("Exit"))
        return {line, ParseExit()};
    if (m_tokens.Accept("On"))
        return {line, ParseOnError()};
    if (m_tokens.At("Class"))
        m_tokens.Fail("A class cannot stand inside a procedure");
    m_tokens.Fail(m_tokens.At("Option") ? "'Option Explicit' must come first" : "Expected statement");
}

Assignment StatementParser::ParseAssignment(bool isSet)
{
    Expression target = m_expressions.ParsePostfix();
    const auto* member = std::get_if<MemberExpression>(&target.node);
    if (!std::holds_alternative<Reference>(target.node) && (!member || member->key.isEmpty()))
        m_tokens.Fail("Expected identifier");
    m_tokens.Expect("=");
    return {std::move(target), m_expressions.Parse(), isSet};
}

/// Looks over a name, or a member of the With subject, and the lists and members after it. Gives the offset
/// of the token after them, and that of the dot before the last member.
std::size_t StatementParser::SkipChain(std::optional<std::size_t>* lastMember) const
{
    std::size_t ahead = 1;
    if (m_tokens.At("."))
        ahead = 0;
    else if (IsLibraryObject(m_tokens.Peek()) && m_tokens.At(".", 1))
        ahead = 3;
    for (;;) {
        if (m_tokens.At(".", ahead) && (ahead == 0 || m_tokens.Touches(ahead)) &&
            m_tokens.Peek(ahead + 1).kind == TokenKind::Name) {
            if (lastMember)
                *lastMember = ahead;
            ahead += 2;
        } else if (m_tokens.At("(", ahead)) {
            ahead = SkipParentheses(ahead);
        } else {
            return ahead;
        }
    }
}

std::size_t StatementParser::SkipParentheses(std::size_t ahead, bool* holdsComma) const
{
    int depth = 0;
    do {
        if (m_tokens.At("(", ahead))
            ++depth;
        else if (m_tokens.At(")", ahead))
            --depth;
        else if (holdsComma && depth == 1 && m_tokens.At(",", ahead))
            *holdsComma = true;
        ++ahead;
    } while (depth > 0 && !m_tokens.AtLineEnd(ahead));
    return ahead;
}

CallStatement StatementParser::ParseCallWithoutParentheses()
{
    CallStatement call{{m_expressions.ParseName(), {}}};
    ParseCallArguments(call.callee.lists);
    return call;
}

/// `object.member arguments`, in which the object ends before the last dot.
ExpressionStatement StatementParser::ParseMemberCall(std::size_t lastMember)
{
    ExpressionPtr object;
    if (lastMember > 0)
        object =
            std::make_unique<Expression>(m_expressions.ParsePostfix(m_tokens.GetPosition() + lastMember));
    MemberExpression member = m_expressions.ParseMemberName(std::move(object));
    ParseCallArguments(member.lists);
    return {m_expressions.MakeMember(std::move(member))};
}

void StatementParser::ParseCallArguments(std::vector<Arguments>& lists)
{
    if (m_tokens.At("(") && m_tokens.At(")", 1)) {
        m_tokens.Take();
        m_tokens.Take();
        return;
    }
    // Any other parenthesis here opens the first argument, as in `Show (a + b) * 2, c`.
    bool holdsComma = false;
    if (m_tokens.At("("))
        SkipParentheses(0, &holdsComma);
    if (holdsComma)
        m_tokens.Fail("Cannot use parentheses when calling a Sub");
    if (!m_tokens.AtStatementEnd())
        lists.push_back(m_expressions.ParseArguments());
}

Statement StatementParser::ParseCall(int line)
{
    Expression callee = m_expressions.ParsePostfix();
    if (auto* reference = std::get_if<Reference>(&callee.node))
        return {line, CallStatement{std::move(*reference)}};
    if (!std::holds_alternative<MemberExpression>(callee.node))
        m_tokens.Fail("Expected identifier");
    return {line, ExpressionStatement{std::move(callee)}};
}

WithStatement StatementParser::ParseWith()
{
    WithStatement statement{m_expressions.Parse(), {}};
    ExpectStatementEnd();
    m_expressions.EnterWith();
    statement.body = ParseBlock();
    m_expressions.LeaveWith();
    ExpectEnd("With");
    return statement;
}

OnErrorStatement StatementParser::ParseOnError()
{
    m_tokens.Expect("Error");
    if (m_tokens.Accept("Resume")) {
        m_tokens.Expect("Next");
        return {true};
    }
    const bool isGoTo = m_tokens.Accept("GoTo");
    const Value& label = m_tokens.Peek().value;
    if (!isGoTo || !label.Is(Type::Integer) || label.GetWhole() != 0)
        m_tokens.Fail("Expected 'Resume Next' or 'GoTo 0'");
    m_tokens.Take();
    return {false};
}

ExitStatement StatementParser::ParseExit()
{
    const Routine::Kind kind = m_scope.GetRoutine().kind;
    if (m_openDoLoops > 0 && m_tokens.Accept("Do"))
        return {Flow::ExitDo};
    if (m_openForLoops > 0 && m_tokens.Accept("For"))
        return {Flow::ExitFor};
    const char* procedure = kind == Routine::Kind::Sub        ? "Sub"
                            : kind == Routine::Kind::Function ? "Function"
                                                              : "Property";
    if (kind != Routine::Kind::Main && (m_tokens.Accept(procedure) || m_tokens.AcceptName(procedure)))
        return {Flow::ExitProcedure};
    m_tokens.Fail("Invalid 'Exit' statement");
}

}  // namespace vexo::script
