#pragma once

#include "script/syntax/expression_parser.h"

#include <functional>

namespace vexo::script {

/// Parses the statements of one routine.
class StatementParser
{
public:
    /// `parseProcedure` is called at each Sub or Function. It is empty inside a procedure, as they do not
    /// nest.
    StatementParser(TokenReader& tokens, Scope& scope, std::function<void()> parseProcedure = {});

    /// Statements up to the end of the text or a word that closes a block, which is left for the caller.
    Block ParseBlock();
    /// Takes "End" and the word.
    void ExpectEnd(const char* word);

private:
    bool AtBlockEnd() const;
    void SkipSeparators();
    void ExpectStatementEnd() const;

    void ParseStatement(Block& block);
    bool ParseDeclaration(Block& block);
    void ParseDim();
    void ParseConst();
    void ParseReDim(Block& block);
    void ParseErase(Block& block);

    Statement ParseAction();
    Assignment ParseAssignment(bool isSet);
    bool AtAssignment() const;
    std::size_t SkipParentheses(std::size_t ahead, bool* holdsComma = nullptr) const;
    CallStatement ParseCallWithoutParentheses();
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
    int m_openDoLoops = 0;
    int m_openForLoops = 0;
};

}  // namespace vexo::script
