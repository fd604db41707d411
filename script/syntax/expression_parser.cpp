#include "script/syntax/expression_parser.h"

#include <algorithm>

namespace vexo::script {

namespace {

/// Evaluating and freeing an expression recurse over its height, which a long chain of operators adds to.
constexpr int kMaxHeight = 1000;

enum Precedence {
    kImplication,
    kEquivalence,
    kExclusion,
    kDisjunction,
    kConjunction,
    kLogicalNegation,
    kComparison,
    kConcatenation,
    kSum,
    kModulus,
    kIntegerDivision,
    kProduct,
    kExponentiation,
};

struct Infix {
    const char* word;
    BinaryOperator operation;
    int precedence;
};

constexpr Infix kInfixes[] = {
    {"^", BinaryOperator::Power, kExponentiation}, {"*", BinaryOperator::Multiply, kProduct},
    {"/", BinaryOperator::Divide, kProduct},       {"\\", BinaryOperator::IntegerDivide, kIntegerDivision},
    {"Mod", BinaryOperator::Modulo, kModulus},     {"+", BinaryOperator::Add, kSum},
    {"-", BinaryOperator::Subtract, kSum},         {"&", BinaryOperator::Concatenate, kConcatenation},
    {"=", BinaryOperator::Equal, kComparison},     {"<>", BinaryOperator::NotEqual, kComparison},
    {"<", BinaryOperator::Less, kComparison},      {"<=", BinaryOperator::LessOrEqual, kComparison},
    {">", BinaryOperator::Greater, kComparison},   {">=", BinaryOperator::GreaterOrEqual, kComparison},
    {"Is", BinaryOperator::Is, kComparison},       {"And", BinaryOperator::And, kConjunction},
    {"Or", BinaryOperator::Or, kDisjunction},      {"Xor", BinaryOperator::Xor, kExclusion},
    {"Eqv", BinaryOperator::Eqv, kEquivalence},    {"Imp", BinaryOperator::Imp, kImplication},
};

const Infix* AcceptInfix(TokenReader& tokens, int lowestPrecedence)
{
    for (const Infix& infix : kInfixes) {
        if (infix.precedence >= lowestPrecedence && tokens.Accept(infix.word))
            return &infix;
    }
    return nullptr;
}

std::optional<Value> AcceptLiteral(TokenReader& tokens)
{
    if (tokens.Peek().kind == TokenKind::Literal)
        return tokens.Take().value;
    if (tokens.Accept("True"))
        return Value::Boolean(true);
    if (tokens.Accept("False"))
        return Value::Boolean(false);
    if (tokens.Accept("Empty"))
        return Value();
    if (tokens.Accept("Null"))
        return Value::Null();
    if (tokens.Accept("Nothing"))
        return Value::Nothing();
    return std::nullopt;
}

ExpressionPtr Boxed(Expression expression)
{
    return std::make_unique<Expression>(std::move(expression));
}

}  // namespace

Expression MakeLiteralExpression(Value value)
{
    return {Literal{std::move(value)}, 1, true};
}

bool IsLibraryObject(const Token& token)
{
    return token.kind == TokenKind::Name && (token.key == u"err" || token.key == u"myobject");
}

ExpressionParser::ExpressionParser(TokenReader& tokens, Scope& scope)
    : m_tokens(tokens)
    , m_scope(scope)
{}

Expression ExpressionParser::Parse()
{
    return ParseFrom(kImplication);
}

NameIndex ExpressionParser::ParseName()
{
    const Token& name = m_tokens.ExpectName();
    // The members of these two are the library's, and are found by their whole names.
    if (!IsLibraryObject(name) || !m_tokens.Accept("."))
        return m_scope.Use(name.text);
    return m_scope.UseMember(name.text, m_tokens.ExpectName().text);
}

Reference ExpressionParser::ParseReference()
{
    Reference reference{ParseName(), {}};
    ParseLists(reference.lists);
    return reference;
}

Expression ExpressionParser::ParsePostfix(std::size_t end)
{
    Expression expression = ParsePrimary();
    const bool isParenthesised = std::holds_alternative<UnaryExpression>(expression.node);
    if (isParenthesised && m_tokens.At("(") && m_tokens.GetPosition() < end) {
        MemberExpression index{Boxed(std::move(expression)), {}, {}, {}};
        ParseLists(index.lists);
        expression = MakeMember(std::move(index));
    }
    while (m_tokens.At(".") && m_tokens.Touches() && m_tokens.GetPosition() < end)
        expression = ParseMember(Boxed(std::move(expression)));
    return expression;
}

MemberExpression ExpressionParser::ParseMemberName(ExpressionPtr object)
{
    if (!object && m_withDepth == 0)
        m_tokens.Fail("Invalid or unqualified reference");
    m_tokens.Expect(".");
    const Token& name = m_tokens.ExpectName();
    return {std::move(object), name.text, name.key, {}};
}

Expression ExpressionParser::MakeMember(MemberExpression member) const
{
    const int height = HeightOf(member.lists, member.object ? member.object->height : 0);
    return {std::move(member), height};
}

Expression ExpressionParser::ParseMember(ExpressionPtr object)
{
    MemberExpression member = ParseMemberName(std::move(object));
    ParseLists(member.lists);
    return MakeMember(std::move(member));
}

void ExpressionParser::ParseLists(std::vector<Arguments>& lists)
{
    while (m_tokens.Accept("(")) {
        lists.push_back(m_tokens.At(")") ? Arguments() : ParseArguments());
        m_tokens.Expect(")");
    }
}

int ExpressionParser::HeightOf(const std::vector<Arguments>& lists, int height) const
{
    for (const Arguments& list : lists) {
        for (const Expression& argument : list)
            height = std::max(height, argument.height);
    }
    return HeightAbove(height);
}

Arguments ExpressionParser::ParseList()
{
    Arguments list;
    do {
        list.push_back(Parse());
    } while (m_tokens.Accept(","));
    return list;
}

Arguments ExpressionParser::ParseArguments()
{
    Arguments arguments;
    do {
        arguments.push_back(m_tokens.At(",") ? MakeLiteralExpression(Value::Missing()) : Parse());
    } while (m_tokens.Accept(","));
    return arguments;
}

Expression ExpressionParser::ParseFrom(int lowestPrecedence)
{
    const TokenReader::Nesting nesting(m_tokens);
    Expression left = ParseOperand();
    while (const Infix* infix = AcceptInfix(m_tokens, lowestPrecedence)) {
        Expression right = ParseFrom(infix->precedence + 1);
        const int height = HeightAbove(std::max(left.height, right.height));
        left = {BinaryExpression{infix->operation, Boxed(std::move(left)), Boxed(std::move(right))}, height};
    }
    return left;
}

Expression ExpressionParser::ParseOperand()
{
    if (m_tokens.Accept("Not"))
        return MakeUnary(UnaryOperator::Not, ParseFrom(kLogicalNegation));
    return ParseSigned();
}

Expression ExpressionParser::ParseSigned()
{
    // A sign binds tighter than any operator, even ^: -3 ^ 2 is 9.
    const TokenReader::Nesting nesting(m_tokens);
    if (m_tokens.Accept("-"))
        return MakeUnary(UnaryOperator::Negate, ParseSigned());
    if (m_tokens.Accept("+"))
        return MakeUnary(UnaryOperator::Plus, ParseSigned());
    return ParsePostfix();
}

Expression ExpressionParser::ParsePrimary()
{
    if (std::optional<Value> value = AcceptLiteral(m_tokens))
        return MakeLiteralExpression(std::move(*value));
    if (m_tokens.Accept("(")) {
        Expression inner = Parse();
        m_tokens.Expect(")");
        return MakeUnary(UnaryOperator::Plus, std::move(inner));
    }
    if (m_tokens.Accept("New")) {
        const Token& name = m_tokens.ExpectName();
        return {NewExpression{name.text, name.key}, 1};
    }
    if (m_tokens.At("."))
        return ParseMember(nullptr);
    if (m_tokens.Peek().kind != TokenKind::Name)
        m_tokens.Fail("Expected expression");

    Reference reference = ParseReference();
    const int height = HeightOf(reference.lists);
    return {std::move(reference), height};
}

Expression ExpressionParser::MakeUnary(UnaryOperator operation, Expression operand) const
{
    const int height = HeightAbove(operand.height);
    const bool isLiteral = operand.isLiteral;
    return {UnaryExpression{operation, Boxed(std::move(operand))}, height, isLiteral};
}

int ExpressionParser::HeightAbove(int height) const
{
    if (height >= kMaxHeight)
        m_tokens.Fail("Expression too complex");
    return height + 1;
}

}  // namespace vexo::script
