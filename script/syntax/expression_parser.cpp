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
    if (!m_tokens.Accept("."))
        return m_scope.Use(name.text);
    return m_scope.UseMember(name.text, m_tokens.ExpectName().text);
}

Reference ExpressionParser::ParseReference()
{
    Reference reference{ParseName(), {}};
    while (m_tokens.Accept("(")) {
        reference.lists.push_back(m_tokens.At(")") ? Arguments() : ParseArguments());
        m_tokens.Expect(")");
    }
    if (m_tokens.At("."))
        m_tokens.Fail("Objects other than MyObject and Err are not available to scripts");
    return reference;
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
    return ParsePrimary();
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
    if (m_tokens.At("New"))
        m_tokens.Fail("Classes are not available to scripts");
    if (m_tokens.Peek().kind != TokenKind::Name)
        m_tokens.Fail("Expected expression");

    Reference reference = ParseReference();
    int height = 0;
    for (const Arguments& list : reference.lists) {
        for (const Expression& argument : list)
            height = std::max(height, argument.height);
    }
    return {std::move(reference), HeightAbove(height)};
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
