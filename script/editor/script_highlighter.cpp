#include "script/editor/script_highlighter.h"

#include "script/library/library.h"
#include "script/syntax/lexer.h"
#include "script/values/constants.h"

namespace vexo {

namespace {

constexpr QRgb kKeywordColor = 0x1a4fa0;
constexpr QRgb kLibraryColor = 0x0b7285;
constexpr QRgb kVariableColor = 0x862e9c;
constexpr QRgb kStringColor = 0xa61e1e;
constexpr QRgb kNumberColor = 0xa85a00;
constexpr QRgb kCommentColor = 0x2b7a39;

QTextCharFormat Colored(QRgb color, QFont::Weight weight = QFont::Normal)
{
    QTextCharFormat format;
    format.setForeground(QColor(color));
    format.setFontWeight(weight);
    return format;
}

QTextCharFormat Squiggled()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

}  // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document, const QStringList& variableNames)
    : QSyntaxHighlighter(document)
{
    for (const QString& name : variableNames)
        m_variableKeys.insert(name.toLower());
}

void ScriptHighlighter::highlightBlock(const QString& text)
{
    for (const script::Token& token : script::Tokenize(text))
        setFormat(token.start, token.length, FormatOf(token));
}

QTextCharFormat ScriptHighlighter::FormatOf(const script::Token& token) const
{
    using script::TokenKind;
    switch (token.kind) {
    case TokenKind::Keyword:
        return Colored(kKeywordColor, QFont::Bold);
    case TokenKind::Literal:
        return Colored(token.value.Is(script::Type::String) ? kStringColor : kNumberColor);
    case TokenKind::Comment:
        return Colored(kCommentColor);
    case TokenKind::Invalid:
        return Squiggled();
    case TokenKind::Name:
        if (m_variableKeys.contains(token.key))
            return Colored(kVariableColor, QFont::Bold);
        if (script::FindBuiltin(token.key) || script::FindConstant(token.key))
            return Colored(kLibraryColor);
        return {};
    default:
        return {};
    }
}

}  // namespace vexo
