#pragma once

#include "script/values/value.h"

#include <vector>

namespace vexo::script {

enum class TokenKind { Name, Keyword, Symbol, Literal, Comment, LineEnd, Invalid, End };

/// One word, symbol or literal of a script.
struct Token {
    TokenKind kind = TokenKind::End;
    QString text;  ///< a name as written, without brackets; the reason for an invalid token
    QString key;   ///< a name, keyword or symbol in lower case
    Value value;   ///< of a literal
    int line = 1;
    int start = 0;  ///< offset in the source
    int length = 0;
};

/// Splits a script into tokens, the last of which is `End`. What cannot be read becomes an `Invalid` token,
/// so that the editor can colour a text that is still being typed.
std::vector<Token> Tokenize(QStringView source);

/// The name as a script must write it: in square brackets when it is a keyword or holds other characters.
QString QuoteName(const QString& name);

}  // namespace vexo::script
