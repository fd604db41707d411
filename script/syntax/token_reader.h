#pragma once

#include "script/syntax/lexer.h"

namespace vexo::script {

/// The parsers' position in the tokens of a script. Words and symbols are given as messages show them,
/// "Then".
class TokenReader
{
public:
    /// Counts one level of the parsers' recursion while it lives, and refuses a script that nests too deeply.
    class Nesting
    {
    public:
        explicit Nesting(TokenReader& reader);
        ~Nesting();
        Q_DISABLE_COPY_MOVE(Nesting)

    private:
        TokenReader& m_reader;
    };

    explicit TokenReader(QStringView source);

    const Token& Peek(std::size_t ahead = 0) const;
    const Token& Take();
    int GetLine() const { return Peek().line; }
    /// The index of the next token.
    std::size_t GetPosition() const { return m_position; }

    /// Whether the token is that keyword or symbol.
    bool At(const char* word, std::size_t ahead = 0) const;
    bool AtLineEnd(std::size_t ahead = 0) const;
    /// Whether the token starts where the one before it ends, as the dot of `a.b` does but not that of
    /// `Show .b`.
    bool Touches(std::size_t ahead = 0) const;
    bool AtStatementEnd(std::size_t ahead = 0) const;

    bool Accept(const char* word);
    /// For the words that are no keywords, such as Step.
    bool AcceptName(const char* word);
    void Expect(const char* word);
    const Token& ExpectName();

    [[noreturn]] void Fail(const QString& reason) const;

private:
    std::vector<Token> m_tokens;
    std::size_t m_position = 0;
    int m_depth = 0;
};

}  // namespace vexo::script
