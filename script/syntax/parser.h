#pragma once

#include "script/error.h"

#include <memory>
#include <optional>

namespace vexo::script {

struct Program;

/// A parsed script, or the first syntax error in it.
struct ParseResult {
    std::shared_ptr<const Program> program;
    std::optional<ScriptError> error;
};

/// `scriptName` is what errors in this text are reported under.
ParseResult Parse(QStringView source, const QString& scriptName = {});
/// A text that holds one expression and nothing else.
ParseResult ParseExpression(QStringView source, const QString& scriptName = {});

}  // namespace vexo::script
