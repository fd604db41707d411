#pragma once

#include "script/values/array_data.h"
#include "script/values/operators.h"

#include <QHashFunctions>

#include <memory>
#include <optional>
#include <unordered_map>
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

/// `object.member(lists)`. Without an object it is a member of the subject of the With around it. Without a
/// member the lists index the value of the object expression, as in `(a)(1)`, or call the procedure that it
/// names, as in `(f)(1)`.
struct MemberExpression {
    ExpressionPtr object;
    QString member;  ///< as written
    QString key;     ///< in lower case
    std::vector<Arguments> lists;
};

struct NewExpression {
    QString className;
    QString key;
};

struct Expression {
    std::variant<Literal, Reference, UnaryExpression, BinaryExpression, MemberExpression, NewExpression> node;
    int height = 1;
    bool isLiteral = false;  ///< also with a sign or in parentheses
};

struct Statement;
using Block = std::vector<Statement>;

struct Assignment {
    Expression target;  ///< a Reference or a MemberExpression
    Expression value;
    bool isSet = false;
};

struct CallStatement {
    Reference callee;
};

/// A call of a member, or any other expression that a Call statement evaluates and drops.
struct ExpressionStatement {
    Expression expression;
};

struct WithStatement {
    Expression subject;
    Block body;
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
    std::variant<Assignment, CallStatement, ExpressionStatement, IfStatement, SelectStatement, ForStatement,
                 ForEachStatement, LoopStatement, ExitStatement, ReDimStatement, EraseStatement,
                 OnErrorStatement, WithStatement>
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

/// A Sub, a Function, a Property of a class, or the statements of a script that stand outside them.
struct Routine {
    enum class Kind { Main, Sub, Function, PropertyGet, PropertyLet, PropertySet };

    /// Whether a call gives a value, which a Function and a Property Get do.
    bool GivesValue() const { return kind == Kind::Function || kind == Kind::PropertyGet; }

    Kind kind = Kind::Main;
    QString key;     ///< the procedure's name in lower case
    QString script;  ///< the name of the script that defines it
    bool isExplicit = false;
    bool isPrivate = false;  ///< a member of a class that only its own code may use
    std::size_t parameterCount = 0;
    std::vector<Name> names;  ///< the parameters, then a function's result, then all others
    Block body;
};

/// A Class ... End Class: its variables and the procedures that work on them.
struct ClassDefinition {
    /// What one name of the class is. A Property can have a Get, a Let and a Set.
    struct Member {
        std::optional<std::size_t> field;  ///< the index of a variable
        bool isPrivateField = false;
        const Routine* get = nullptr;  ///< a Sub, a Function or a Property Get
        const Routine* let = nullptr;
        const Routine* set = nullptr;
    };

    /// The member of that name in lower case, or null.
    const Member* Find(const QString& key) const
    {
        const auto found = members.find(key);
        return found == members.end() ? nullptr : &found->second;
    }

    QString name;
    QString key;
    std::vector<Name> fields;  ///< each instance's variables, in this order
    std::unordered_map<QString, Member> members;
    std::vector<std::shared_ptr<const Routine>> routines;
    const Routine* defaultMember = nullptr;  ///< what the object gives where a value is wanted
    const Routine* initialize = nullptr;     ///< Class_Initialize
    const Routine* terminate = nullptr;      ///< Class_Terminate
};

/// A whole script. Its procedures and classes are shared with the interpreter, where they outlive the
/// script's run.
struct Program {
    Routine main;
    std::vector<std::shared_ptr<const Routine>> procedures;
    std::vector<std::shared_ptr<const ClassDefinition>> classes;
    ExpressionPtr expression;  ///< of a text that is one expression, as Eval takes it, whose names are main's
};

}  // namespace vexo::script
