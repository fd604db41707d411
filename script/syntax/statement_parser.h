#pragma once

#include "script/syntax/expression_parser.h"

#include <functional>

namespace vexo::script {

/// Parses the statements of one routine.
class StatementParser
{
public:
    /// `parseProcedure` is called at each Sub or Function, and `parseClass` at each Class. They are empty
    /// inside a procedure, as these do not nest.
    StatementParser(TokenReader& tokens, Scope& scope, std::function<void()> parseProcedure = {},
                    std::function<void()> parseClass = {});

    /// Statements up to the end of the text or a word that closes a block, which is left for the caller.
    Block ParseBlock();
    /// Takes "End" and the word.
    void ExpectEnd(const char* word);
    /// The names after Dim, with the bounds of arrays.
    void ParseDim();
    void ExpectStatementEnd() const;
    void SkipSeparators();

private:
    bool AtBlockEnd() const;

    void ParseStatement(Block& block);
    bool ParseDeclaration(Block& block);
    void ParseConst();
    void ParseReDim(Block& block);
    void ParseErase(Block& block);

    Statement ParseAction();
    Assignment ParseAssignment(bool isSet);
    std::size_t SkipChain(std::optional<std::size_t>* lastMember = nullptr) const;
    std::size_t SkipParentheses(std::size_t ahead, bool* holdsComma = nullptr) const;
    CallStatement ParseCallWithoutParentheses();
    ExpressionStatement ParseMemberCall(std::size_t lastMember);
    void ParseCallArguments(std::vector<Arguments>& lists);
    Statement ParseCall(int line);
    WithStatement ParseWith();
    OnErrorStatement ParseOnError();
    ExitStatement ParseExit();

    IfStatement ParseIf();
    Block ParseRestOfLine();
    Condition ParseCondition(bool isUntil = false);
    SelectStatement ParseSelect();
    ForStatement ParseFor();
    ForEachStatement ParseForEach();
    LoopStatement ParseDo();
    std::optional<Condition> ParseLoopCondition();
    LoopStatement ParseWhile();
    Block ParseLoopBody(int& openLoops, const char* closingWord);

    TokenReader& m_tokens;
    Scope& m_scope;
    ExpressionParser m_expressions;
    std::function<void()> m_parseProcedure;
    std::function<void()> m_parseClass;
    int m_openDoLoops = 0;
    int m_openForLoops = 0;
};

}  // namespace vexo::script
