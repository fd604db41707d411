#include "script/syntax/token_reader.h"

#include "script/error.h"

namespace vexo::script {

namespace {

constexpr int kMaxNesting = 200;

bool Spells(const Token& token, const char* word)
{
    return token.key.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

TokenReader::Nesting::Nesting(TokenReader& reader)
    : m_reader(reader)
{
    if (++m_reader.m_depth > kMaxNesting)
        m_reader.Fail("Nested too deeply");
}

TokenReader::Nesting::~Nesting()
{
    --m_reader.m_depth;
}

TokenReader::TokenReader(QStringView source)
    : m_tokens(Tokenize(source))
{
    std::erase_if(m_tokens, [](const Token& token) { return token.kind == TokenKind::Comment; });
    // What is missing at the end is reported on the last line that has any code.
    for (auto token = m_tokens.rbegin() + 1; token != m_tokens.rend(); ++token) {
        m_tokens.back().line = token->line;
        if (token->kind != TokenKind::LineEnd)
            break;
    }
}

const Token& TokenReader::Peek(std::size_t ahead) const
{
    return m_tokens[std::min(m_position + ahead, m_tokens.size() - 1)];
}

const Token& TokenReader::Take()
{
    const Token& token = Peek();
    ++m_position;
    return token;
}

bool TokenReader::At(const char* word, std::size_t ahead) const
{
    const Token& token = Peek(ahead);
    return (token.kind == TokenKind::Keyword || token.kind == TokenKind::Symbol) && Spells(token, word);
}

bool TokenReader::Touches(std::size_t ahead) const
{
    if (m_position + ahead == 0)
        return false;
    const Token& before =
        m_position + ahead - 1 < m_tokens.size() ? m_tokens[m_position + ahead - 1] : m_tokens.back();
    return Peek(ahead).start == before.start + before.length;
}

bool TokenReader::AtLineEnd(std::size_t ahead) const
{
    return Peek(ahead).kind == TokenKind::LineEnd || Peek(ahead).kind == TokenKind::End;
}

bool TokenReader::AtStatementEnd(std::size_t ahead) const
{
    return AtLineEnd(ahead) || At(":", ahead) || At("Else", ahead) || At("End", ahead);
}

bool TokenReader::Accept(const char* word)
{
    if (!At(word))
        return false;
    Take();
    return true;
}

bool TokenReader::AcceptName(const char* word)
{
    if (Peek().kind != TokenKind::Name || !Spells(Peek(), word))
        return false;
    Take();
    return true;
}

void TokenReader::Expect(const char* word)
{
    if (!Accept(word) && !AcceptName(word))
        Fail(QString("Expected '%1'").arg(word));
}

const Token& TokenReader::ExpectName()
{
    if (Peek().kind != TokenKind::Name)
        Fail("Expected identifier");
    return Take();
}

void TokenReader::Fail(const QString& reason) const
{
    RaiseSyntaxError(GetLine(), Peek().kind == TokenKind::Invalid ? Peek().text : reason);
}

}  // namespace vexo::script
