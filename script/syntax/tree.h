#pragma once

#include "script/values/array_data.h"
#include "script/values/operators.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The parsed form of a script. It does not change after parsing and can be run any number of times.
namespace vexo::script {

struct Expression;
using ExpressionPtr = std::unique_ptr<Expression>;
using Arguments = std::vector<Expression>;

/// An index into the names of the routine that the code stands in.
using NameIndex = std::size_t;

struct Literal {
    Value value;
};

/// A name and the parenthesised lists after it. Whether `f(1)` calls or subscripts shows only at run time.
struct Reference {
    NameIndex name = 0;
    std::vector<Arguments> lists;
};

/// Parentheses are kept as a unary plus: they make a variable a value, which is not passed by reference.
struct UnaryExpression {
    UnaryOperator operation;
    ExpressionPtr operand;
};

struct BinaryExpression {
    BinaryOperator operation;
    ExpressionPtr left;
    ExpressionPtr right;
};

struct Expression {
    std::variant<Literal, Reference, UnaryExpression, BinaryExpression> node;
    int height = 1;
    bool isLiteral = false;  ///< also with a sign or in parentheses
};

struct Statement;
using Block = std::vector<Statement>;

struct Assignment {
    Reference target;
    Expression value;
    bool isSet = false;
};

struct CallStatement {
    Reference callee;
};

/// The test of an If, an ElseIf or a loop.
struct Condition {
    Expression expression;
    int line = 0;
    bool isUntil = false;
};

struct IfStatement {
    struct Branch {
        Condition condition;
        Block body;
    };
    std::vector<Branch> branches;
    Block otherwise;
};

struct SelectStatement {
    struct Case {
        Arguments values;
        int line = 0;
        Block body;
    };
    Expression subject;
    std::vector<Case> cases;
    Block otherwise;
};

struct ForStatement {
    NameIndex counter = 0;
    Expression first;
    Expression last;
    Expression step;
    Block body;
};

struct ForEachStatement {
    NameIndex element = 0;
    Expression collection;
    Block body;
};

/// Do ... Loop in all its forms, and While ... Wend.
struct LoopStatement {
    std::optional<Condition> before;
    std::optional<Condition> after;
    Block body;
    bool endsAtExitDo = true;
};

/// How a statement ends: by going on to the next one, or by leaving something that encloses it.
enum class Flow { Next, ExitDo, ExitFor, ExitProcedure };

struct ExitStatement {
    Flow flow;
};

struct ReDimStatement {
    NameIndex name = 0;
    Arguments upperBounds;
    bool preserves = false;
};

struct EraseStatement {
    NameIndex name = 0;
};

struct OnErrorStatement {
    bool resumesNext = false;
};

struct Statement {
    int line = 0;
    std::variant<Assignment, CallStatement, IfStatement, SelectStatement, ForStatement, ForEachStatement,
                 LoopStatement, ExitStatement, ReDimStatement, EraseStatement, OnErrorStatement>
        node;
};

/// A name that a routine uses, and what the routine declares it to be. Declarations hold from the routine's
/// first line on, wherever they stand. A member is one name with a dot in it: "Err.Number".
struct Name {
    enum class Role { Undeclared, Variable, Constant, ByRefParameter, ByValParameter, Result, Procedure };

    QString text;
    QString key;  ///< in lower case
    Role role = Role::Undeclared;
    int line = 0;                           ///< of the declaration
    std::optional<Subscripts> upperBounds;  ///< of an array variable; none listed for a dynamic one
    Value constant;
    bool isMember = false;
};

/// A Sub, a Function, or the statements of a script that stand outside them.
struct Routine {
    enum class Kind { Main, Sub, Function };

    Kind kind = Kind::Main;
    QString key;     ///< the procedure's name in lower case
    QString script;  ///< the name of the script that defines it
    bool isExplicit = false;
    std::size_t parameterCount = 0;
    std::vector<Name> names;  ///< the parameters, then a function's result, then all others
    Block body;
};

/// A whole script. Its procedures are shared with the interpreter, where they outlive the script's run.
struct Program {
    Routine main;
    std::vector<std::shared_ptr<const Routine>> procedures;
};

}  // namespace vexo::script
