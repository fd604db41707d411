#include "script/syntax/lexer.h"
#include "script/syntax/parser.h"

#include <cstdlib>

/// Any text either parses or gives an error on one of its lines, and its tokens lie in order inside it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vexo::script;
    const QString source =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    int end = 0;
    for (const Token& token : Tokenize(source)) {
        if (token.start < end || token.start + token.length > source.size())
            std::abort();
        end = token.start + token.length;
    }

    const ParseResult result = Parse(source);
    if (!result.program == !result.error)
        std::abort();
    const qsizetype lines = source.count('\n') + source.count('\r') + 1;
    if (result.error && (result.error->line < 1 || result.error->line > lines))
        std::abort();
    return 0;
}
