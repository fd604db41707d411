#include "script/syntax/parser.h"

#include "script/syntax/statement_parser.h"

namespace vexo::script {

namespace {

bool AcceptOptionExplicit(TokenReader& tokens)
{
    while (tokens.Peek().kind == TokenKind::LineEnd)
        tokens.Take();
    if (!tokens.Accept("Option"))
        return false;
    tokens.Expect("Explicit");
    if (!tokens.AtStatementEnd())
        tokens.Fail("Expected end of statement");
    return true;
}

void ParseParameters(TokenReader& tokens, Scope& scope)
{
    if (!tokens.Accept("(") || tokens.Accept(")"))
        return;
    do {
        const bool byValue = tokens.Accept("ByVal");
        if (!byValue)
            tokens.Accept("ByRef");
        scope.Declare(tokens.ExpectName(), byValue ? Name::Role::ByValParameter : Name::Role::ByRefParameter);
        if (tokens.Accept("("))
            tokens.Expect(")");
        ++scope.GetRoutine().parameterCount;
    } while (tokens.Accept(","));
    tokens.Expect(")");
}

std::shared_ptr<const Routine> ParseProcedure(TokenReader& tokens, Scope& mainScope)
{
    const bool isFunction = tokens.At("Function");
    tokens.Take();
    const Token& name = tokens.ExpectName();
    mainScope.Declare(name, Name::Role::Procedure);

    auto routine = std::make_shared<Routine>();
    routine->kind = isFunction ? Routine::Kind::Function : Routine::Kind::Sub;
    routine->key = name.key;
    routine->script = mainScope.GetRoutine().script;
    routine->isExplicit = mainScope.GetRoutine().isExplicit;

    Scope scope(*routine, &mainScope);
    ParseParameters(tokens, scope);
    if (isFunction)
        scope.Declare(name, Name::Role::Result);
    StatementParser statements(tokens, scope);
    routine->body = statements.ParseBlock();
    statements.ExpectEnd(isFunction ? "Function" : "Sub");
    return routine;
}

std::shared_ptr<const Program> ParseProgram(QStringView source, const QString& scriptName)
{
    TokenReader tokens(source);
    auto program = std::make_shared<Program>();
    program->main.script = scriptName;
    program->main.isExplicit = AcceptOptionExplicit(tokens);

    Scope scope(program->main, nullptr);
    const auto parseProcedure = [&] { program->procedures.push_back(ParseProcedure(tokens, scope)); };
    program->main.body = StatementParser(tokens, scope, parseProcedure).ParseBlock();
    if (tokens.Peek().kind != TokenKind::End)
        tokens.Fail("Unexpected '" + tokens.Peek().text + "'");
    return program;
}

}  // namespace

ParseResult Parse(QStringView source, const QString& scriptName)
{
    try {
        return {ParseProgram(source, scriptName), std::nullopt};
    } catch (ScriptError& error) {
        error.script = scriptName;
        return {nullptr, error};
    }
}

}  // namespace vexo::script
