// The branches and loops of StatementParser. Each function starts after the statement's first word.
#include "script/syntax/statement_parser.h"

namespace vexo::script {

IfStatement StatementParser::ParseIf()
{
    IfStatement statement;
    Condition condition = ParseCondition();
    m_tokens.Expect("Then");
    if (!m_tokens.AtLineEnd()) {
        statement.branches.push_back({std::move(condition), ParseRestOfLine()});
        if (m_tokens.Accept("Else"))
            statement.otherwise = ParseRestOfLine();
        if (m_tokens.At("End") && m_tokens.At("If", 1))
            ExpectEnd("If");
        return statement;
    }

    statement.branches.push_back({std::move(condition), ParseBlock()});
    while (m_tokens.Accept("ElseIf")) {
        Condition alternative = ParseCondition();
        m_tokens.Expect("Then");
        statement.branches.push_back({std::move(alternative), ParseBlock()});
    }
    if (m_tokens.Accept("Else"))
        statement.otherwise = ParseBlock();
    ExpectEnd("If");
    return statement;
}

Block StatementParser::ParseRestOfLine()
{
    Block block;
    do {
        if (!m_tokens.AtStatementEnd())
            ParseStatement(block);
    } while (m_tokens.Accept(":"));
    return block;
}

Condition StatementParser::ParseCondition(bool isUntil)
{
    const int line = m_tokens.GetLine();
    return {m_expressions.Parse(), line, isUntil};
}

SelectStatement StatementParser::ParseSelect()
{
    m_tokens.Expect("Case");
    SelectStatement statement;
    statement.subject = m_expressions.Parse();
    ExpectStatementEnd();
    SkipSeparators();
    while (m_tokens.Accept("Case")) {
        if (m_tokens.Accept("Else")) {
            statement.otherwise = ParseBlock();
            break;
        }
        SelectStatement::Case branch;
        branch.line = m_tokens.GetLine();
        branch.values = m_expressions.ParseList();
        branch.body = ParseBlock();
        statement.cases.push_back(std::move(branch));
    }
    ExpectEnd("Select");
    return statement;
}

ForStatement StatementParser::ParseFor()
{
    ForStatement statement;
    statement.counter = m_scope.Use(m_tokens.ExpectName().text);
    m_tokens.Expect("=");
    statement.first = m_expressions.Parse();
    m_tokens.Expect("To");
    statement.last = m_expressions.Parse();
    statement.step =
        m_tokens.AcceptName("Step") ? m_expressions.Parse() : MakeLiteralExpression(Value::Integer(1));
    statement.body = ParseLoopBody(m_openForLoops, "Next");
    return statement;
}

ForEachStatement StatementParser::ParseForEach()
{
    ForEachStatement statement;
    statement.element = m_scope.Use(m_tokens.ExpectName().text);
    m_tokens.Expect("In");
    statement.collection = m_expressions.Parse();
    statement.body = ParseLoopBody(m_openForLoops, "Next");
    return statement;
}

LoopStatement StatementParser::ParseDo()
{
    LoopStatement statement;
    statement.before = ParseLoopCondition();
    statement.body = ParseLoopBody(m_openDoLoops, "Loop");
    if (!statement.before)
        statement.after = ParseLoopCondition();
    return statement;
}

std::optional<Condition> StatementParser::ParseLoopCondition()
{
    const bool isUntil = m_tokens.Accept("Until");
    if (!isUntil && !m_tokens.Accept("While"))
        return std::nullopt;
    return ParseCondition(isUntil);
}

LoopStatement StatementParser::ParseWhile()
{
    LoopStatement statement;
    statement.endsAtExitDo = false;
    statement.before = ParseCondition();
    ExpectStatementEnd();
    statement.body = ParseBlock();
    m_tokens.Expect("Wend");
    return statement;
}

Block StatementParser::ParseLoopBody(int& openLoops, const char* closingWord)
{
    ExpectStatementEnd();
    ++openLoops;
    Block body = ParseBlock();
    --openLoops;
    m_tokens.Expect(closingWord);
    return body;
}

}  // namespace vexo::script
