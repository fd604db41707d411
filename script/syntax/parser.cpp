#include "script/syntax/parser.h"

#include "script/syntax/statement_parser.h"

namespace vexo::script {

namespace {

constexpr char kMisplacedDefault[] = "'Default' specification can only be on Property Get, Function or Sub";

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

/// The rest of a procedure after its name. `outer` is the script's scope.
std::shared_ptr<Routine> ParseRoutine(TokenReader& tokens, Scope& outer, Routine::Kind kind,
                                      const Token& name)
{
    auto routine = std::make_shared<Routine>();
    routine->kind = kind;
    routine->key = name.key;
    routine->script = outer.GetRoutine().script;
    routine->isExplicit = outer.GetRoutine().isExplicit;

    Scope scope(*routine, &outer);
    ParseParameters(tokens, scope);
    if (routine->GivesValue())
        scope.Declare(name, Name::Role::Result);
    StatementParser statements(tokens, scope);
    routine->body = statements.ParseBlock();
    const bool isProperty = kind != Routine::Kind::Sub && kind != Routine::Kind::Function;
    statements.ExpectEnd(isProperty ? "Property" : kind == Routine::Kind::Sub ? "Sub" : "Function");
    return routine;
}

std::shared_ptr<const Routine> ParseProcedure(TokenReader& tokens, Scope& mainScope)
{
    const bool isFunction = tokens.At("Function");
    tokens.Take();
    const Token& name = tokens.ExpectName();
    mainScope.Declare(name, Name::Role::Procedure);
    return ParseRoutine(tokens, mainScope, isFunction ? Routine::Kind::Function : Routine::Kind::Sub, name);
}

/// After Sub, Function or Property, which is taken.
Routine::Kind ParseMethodKind(TokenReader& tokens)
{
    if (tokens.Accept("Sub"))
        return Routine::Kind::Sub;
    if (tokens.Accept("Function"))
        return Routine::Kind::Function;
    tokens.AcceptName("Property");
    if (tokens.AcceptName("Get"))
        return Routine::Kind::PropertyGet;
    if (tokens.AcceptName("Let"))
        return Routine::Kind::PropertyLet;
    if (!tokens.Accept("Set"))
        tokens.Fail("Expected 'Get', 'Let' or 'Set'");
    return Routine::Kind::PropertySet;
}

class ClassParser
{
public:
    ClassParser(TokenReader& tokens, Scope& mainScope)
        : m_tokens(tokens)
        , m_mainScope(mainScope)
        , m_fieldScope(m_fields, &mainScope)
        , m_statements(tokens, m_fieldScope)
    {}

    std::shared_ptr<const ClassDefinition> Parse()
    {
        m_tokens.Expect("Class");
        const Token& name = m_tokens.ExpectName();
        m_class->name = name.text;
        m_class->key = name.key;
        m_statements.ExpectStatementEnd();
        for (m_statements.SkipSeparators(); !m_tokens.At("End"); m_statements.SkipSeparators()) {
            if (m_tokens.Peek().kind == TokenKind::End)
                m_tokens.Fail("Expected 'End Class'");
            ParseMember();
            m_statements.ExpectStatementEnd();
        }
        m_statements.ExpectEnd("Class");
        AddFields();
        return m_class;
    }

private:
    void ParseMember()
    {
        const bool isPrivate = m_tokens.Accept("Private");
        const bool hasVisibility = isPrivate || m_tokens.Accept("Public");
        const bool isDefault = hasVisibility && m_tokens.AcceptName("Default");
        if (isDefault && isPrivate)
            m_tokens.Fail("'Default' specification must also specify 'Public'");
        if (m_tokens.At("Sub") || m_tokens.At("Function") || m_tokens.Peek().key == u"property") {
            AddMethod(isPrivate, isDefault);
            return;
        }
        if (isDefault)
            m_tokens.Fail(kMisplacedDefault);
        if (!hasVisibility && !m_tokens.Accept("Dim"))
            m_tokens.Fail("Expected 'Dim', 'Public', 'Private', 'Sub', 'Function' or 'Property'");
        const std::size_t before = m_fields.names.size();
        m_statements.ParseDim();
        for (std::size_t index = before; index < m_fields.names.size(); ++index)
            m_privateFields.resize(index + 1, isPrivate);
    }

    void AddMethod(bool isPrivate, bool isDefault)
    {
        const Routine::Kind kind = ParseMethodKind(m_tokens);
        if (isDefault && (kind == Routine::Kind::PropertyLet || kind == Routine::Kind::PropertySet))
            m_tokens.Fail(kMisplacedDefault);
        if (isDefault && m_class->defaultMember)
            m_tokens.Fail("Cannot have multiple default property/method in a Class");
        const Token& name = m_tokens.ExpectName();
        std::shared_ptr<Routine> routine = ParseRoutine(m_tokens, m_mainScope, kind, name);
        routine->isPrivate = isPrivate;
        ClassDefinition::Member& member = m_class->members[routine->key];
        const Routine** slot = kind == Routine::Kind::PropertyLet   ? &member.let
                               : kind == Routine::Kind::PropertySet ? &member.set
                                                                    : &member.get;
        if (*slot)
            RaiseSyntaxError(name.line, "Name redefined: '" + name.text + "'");
        *slot = routine.get();
        if (isDefault)
            m_class->defaultMember = routine.get();
        const bool isEvent = kind == Routine::Kind::Sub && routine->parameterCount == 0;
        if (isEvent && routine->key == u"class_initialize")
            m_class->initialize = routine.get();
        if (isEvent && routine->key == u"class_terminate")
            m_class->terminate = routine.get();
        m_class->routines.push_back(std::move(routine));
    }

    void AddFields()
    {
        for (std::size_t index = 0; index < m_fields.names.size(); ++index) {
            const Name& field = m_fields.names[index];
            if (field.role != Name::Role::Variable)
                continue;
            ClassDefinition::Member& member = m_class->members[field.key];
            if (member.get || member.let || member.set)
                RaiseSyntaxError(field.line, "Name redefined: '" + field.text + "'");
            member.field = m_class->fields.size();
            member.isPrivateField = index < m_privateFields.size() && m_privateFields[index];
            m_class->fields.push_back(field);
        }
    }

    TokenReader& m_tokens;
    Scope& m_mainScope;
    Routine m_fields;  ///< holds the names that the Dims of the class declare
    Scope m_fieldScope;
    StatementParser m_statements;
    std::vector<bool> m_privateFields;
    std::shared_ptr<ClassDefinition> m_class = std::make_shared<ClassDefinition>();
};

std::shared_ptr<const Program> ParseProgram(QStringView source, const QString& scriptName)
{
    TokenReader tokens(source);
    auto program = std::make_shared<Program>();
    program->main.script = scriptName;
    program->main.isExplicit = AcceptOptionExplicit(tokens);

    Scope scope(program->main, nullptr);
    const auto parseProcedure = [&] { program->procedures.push_back(ParseProcedure(tokens, scope)); };
    const auto parseClass = [&] { program->classes.push_back(ClassParser(tokens, scope).Parse()); };
    program->main.body = StatementParser(tokens, scope, parseProcedure, parseClass).ParseBlock();
    if (tokens.Peek().kind != TokenKind::End)
        tokens.Fail("Unexpected '" + tokens.Peek().text + "'");
    return program;
}

std::shared_ptr<const Program> ParseOneExpression(QStringView source, const QString& scriptName)
{
    TokenReader tokens(source);
    auto program = std::make_shared<Program>();
    program->main.script = scriptName;
    Scope scope(program->main, nullptr);
    program->expression = std::make_unique<Expression>(ExpressionParser(tokens, scope).Parse());
    while (tokens.Peek().kind == TokenKind::LineEnd)
        tokens.Take();
    if (tokens.Peek().kind != TokenKind::End)
        tokens.Fail("Expected end of statement");
    return program;
}

template <typename Parser>
ParseResult ParseWith(Parser parser, QStringView source, const QString& scriptName)
{
    try {
        return {parser(source, scriptName), std::nullopt};
    } catch (ScriptError& error) {
        error.script = scriptName;
        return {nullptr, error};
    }
}

}  // namespace

ParseResult Parse(QStringView source, const QString& scriptName)
{
    return ParseWith(ParseProgram, source, scriptName);
}

ParseResult ParseExpression(QStringView source, const QString& scriptName)
{
    return ParseWith(ParseOneExpression, source, scriptName);
}

}  // namespace vexo::script
