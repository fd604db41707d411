#include "script/syntax/lexer.h"

#include "script/values/calendar.h"
#include "script/values/limits.h"
#include "script/values/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexo::script {

namespace {

// Step, Preserve, Error and Explicit have a meaning in one place only, and are ordinary names elsewhere.
constexpr QStringView kKeywords[] = {
    u"and",    u"byref",    u"byval",  u"call",    u"case", u"class", u"const",  u"dim",  u"do",
    u"each",   u"else",     u"elseif", u"empty",   u"end",  u"eqv",   u"erase",  u"exit", u"false",
    u"for",    u"function", u"goto",   u"if",      u"imp",  u"in",    u"is",     u"loop", u"mod",
    u"new",    u"next",     u"not",    u"nothing", u"null", u"on",    u"option", u"or",   u"private",
    u"public", u"redim",    u"resume", u"select",  u"set",  u"stop",  u"sub",    u"then", u"to",
    u"true",   u"until",    u"wend",   u"while",   u"with", u"xor",
};

constexpr struct {
    QStringView spelling;
    QStringView key;
} kPairs[] = {{u"<>", u"<>"}, {u"><", u"<>"}, {u"<=", u"<="}, {u"=<", u"<="}, {u">=", u">="}, {u"=>", u">="}};

constexpr QStringView kSymbols = u"+-*/\\^&=<>(),:.";

bool IsLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r';
}

bool IsBlank(QChar character)
{
    return character.isSpace() && !IsLineBreak(character);
}

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

bool IsDigit(QChar character, int base = 10)
{
    return QStringView(u"0123456789abcdef").first(base).contains(character.toLower());
}

Token MakeToken(TokenKind kind, const QString& text = {})
{
    Token token;
    token.kind = kind;
    token.text = text;
    token.key = text.toLower();
    return token;
}

Token MakeLiteral(Value value)
{
    Token token = MakeToken(TokenKind::Literal);
    token.value = std::move(value);
    return token;
}

/// Reads the tokens of one text from left to right.
class Lexer
{
public:
    explicit Lexer(QStringView source)
        : m_source(source)
    {}

    Token Next()
    {
        SkipBlanksAndContinuations();
        m_start = m_position;
        const int line = m_line;
        Token token = Read();
        token.line = line;
        token.start = static_cast<int>(m_start);
        token.length = static_cast<int>(m_position - m_start);
        return token;
    }

private:
    bool AtEnd() const { return m_position >= m_source.size(); }
    bool AtLineEnd() const { return AtEnd() || IsLineBreak(Peek()); }
    QStringView TakenFrom(qsizetype start) const { return m_source.sliced(start, m_position - start); }

    QChar Peek(qsizetype ahead = 0) const
    {
        return m_position + ahead < m_source.size() ? m_source[m_position + ahead] : QChar();
    }

    bool Take(QChar character)
    {
        const bool found = !AtEnd() && Peek() == character;
        m_position += found ? 1 : 0;
        return found;
    }

    template <typename Predicate>
    QStringView TakeWhile(Predicate accepts)
    {
        const qsizetype start = m_position;
        while (!AtLineEnd() && accepts(Peek()))
            ++m_position;
        return TakenFrom(start);
    }

    QStringView TakeDigits(int base = 10)
    {
        return TakeWhile([base](QChar character) { return IsDigit(character, base); });
    }

    /// The text between the character at hand and `closing`, which must come on this line.
    std::optional<QString> TakeEnclosed(QChar closing)
    {
        ++m_position;
        const QStringView inside = TakeWhile([closing](QChar character) { return character != closing; });
        return Take(closing) ? std::optional(inside.toString()) : std::nullopt;
    }

    void TakeLineBreak()
    {
        Take(u'\r');
        Take(u'\n');
        ++m_line;
    }

    void SkipBlanksAndContinuations()
    {
        for (TakeWhile(IsBlank); Peek() == u'_'; TakeWhile(IsBlank)) {
            const qsizetype underscore = m_position++;
            TakeWhile(IsBlank);
            if (!AtLineEnd()) {
                m_position = underscore;
                return;
            }
            TakeLineBreak();
        }
    }

    Token Read()
    {
        if (AtEnd())
            return MakeToken(TokenKind::End);
        if (AtLineEnd()) {
            TakeLineBreak();
            return MakeToken(TokenKind::LineEnd);
        }
        const QChar first = Peek();
        if (first.isLetter())
            return ReadWord();
        if (IsDigit(first) || (first == u'.' && IsDigit(Peek(1))))
            return ReadDecimal();
        switch (first.unicode()) {
        case u'\'':
            return ReadComment();
        case u'"':
            return ReadString();
        case u'#':
            return ReadDate();
        case u'[':
            return ReadBracketedName();
        case u'&':
            return ReadAmpersand();
        default:
            return ReadSymbol();
        }
    }

    Token ReadWord()
    {
        Token token = MakeToken(TokenKind::Name, TakeWhile(IsNameCharacter).toString());
        if (token.key == u"rem")
            return ReadComment();
        if (std::ranges::find(kKeywords, QStringView(token.key)) != std::end(kKeywords))
            token.kind = TokenKind::Keyword;
        return token;
    }

    Token ReadComment()
    {
        TakeWhile([](QChar) { return true; });
        return MakeToken(TokenKind::Comment);
    }

    Token ReadDecimal()
    {
        const qsizetype wholeDigits = TakeDigits().size();
        if (Take(u'.'))
            TakeDigits();
        const int signLength = Peek(1) == u'+' || Peek(1) == u'-' ? 1 : 0;
        if (Peek().toLower() == u'e' && IsDigit(Peek(1 + signLength))) {
            m_position += 1 + signLength;
            TakeDigits();
        }
        const QStringView text = TakenFrom(m_start);
        const std::optional<double> number = ParseNumber(text);
        if (!number || std::isinf(*number))
            return MakeToken(TokenKind::Invalid, "Invalid number");
        if (text.size() == wholeDigits && *number <= std::numeric_limits<std::int32_t>::max())
            return MakeLiteral(Value::Whole(static_cast<std::int64_t>(*number)));
        return MakeLiteral(Value::Double(*number));
    }

    Token ReadAmpersand()
    {
        const QChar radix = Peek(1).toLower();
        const int base = radix == u'h' ? 16 : 8;
        if ((radix != u'h' && radix != u'o') || !IsDigit(Peek(2), base))
            return ReadSymbol();
        m_position += 2;
        const QStringView digits = TakeDigits(base);
        const bool isLong = Take(u'&');
        const std::optional<std::int32_t> number = ParseBitPattern(digits, base, isLong);
        if (!number)
            return MakeToken(TokenKind::Invalid, "Invalid number");
        return MakeLiteral(Value::Whole(*number, isLong ? Type::Long : Type::Integer));
    }

    Token ReadString()
    {
        QString text;
        while (const std::optional<QString> piece = TakeEnclosed(u'"')) {
            text += *piece;
            if (text.size() > kMaxStringLength)
                return MakeToken(TokenKind::Invalid, "String constant too long");
            if (Peek() != u'"')
                return MakeLiteral(Value::String(text));
            text += u'"';
        }
        return MakeToken(TokenKind::Invalid, "Unterminated string constant");
    }

    Token ReadDate()
    {
        const std::optional<double> serial = ParseSerial(TakeEnclosed(u'#').value_or(QString()));
        return serial ? MakeLiteral(Value::Date(*serial)) : MakeToken(TokenKind::Invalid, "Invalid date");
    }

    Token ReadBracketedName()
    {
        const std::optional<QString> name = TakeEnclosed(u']');
        return name ? MakeToken(TokenKind::Name, *name) : MakeToken(TokenKind::Invalid, "Expected ']'");
    }

    Token ReadSymbol()
    {
        for (const auto& [spelling, key] : kPairs) {
            if (m_source.sliced(m_position).startsWith(spelling)) {
                m_position += spelling.size();
                return MakeToken(TokenKind::Symbol, key.toString());
            }
        }
        const QChar symbol = m_source[m_position++];
        return kSymbols.contains(symbol) ? MakeToken(TokenKind::Symbol, symbol)
                                         : MakeToken(TokenKind::Invalid, "Invalid character");
    }

    QStringView m_source;
    qsizetype m_start = 0;
    qsizetype m_position = 0;
    int m_line = 1;
};

}  // namespace

std::vector<Token> Tokenize(QStringView source)
{
    Lexer lexer(source);
    std::vector<Token> tokens;
    do {
        tokens.push_back(lexer.Next());
    } while (tokens.back().kind != TokenKind::End);
    return tokens;
}

QString QuoteName(const QString& name)
{
    const Token first = Lexer(name).Next();
    return first.kind == TokenKind::Name && first.text == name ? name : '[' + name + ']';
}

}  // namespace vexo::script
