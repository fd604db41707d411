#include "script/library/library.h"
#include "script/values/limits.h"

namespace vexo::script {

namespace {

Value Left(const Call& call)
{
    return Value::String(call.Text(0).left(Require(call.Whole(1), 0)));
}

Value Right(const Call& call)
{
    return Value::String(call.Text(0).right(Require(call.Whole(1), 0)));
}

Value Mid(const Call& call)
{
    const qsizetype length = call.Has(2) ? Require(call.Whole(2), 0) : -1;
    return Value::String(call.Text(0).mid(Require(call.Whole(1), 1) - 1, length));
}

/// Only spaces are trimmed, not tabs or line ends.
auto TrimAt(Qt::Edges edges)
{
    return [edges](const Call& call) {
        const QString text = call.Text(0);
        QStringView rest = text;
        while (edges.testFlag(Qt::LeftEdge) && rest.startsWith(u' '))
            rest = rest.sliced(1);
        while (edges.testFlag(Qt::RightEdge) && rest.endsWith(u' '))
            rest.chop(1);
        return Value::String(rest.toString());
    };
}

/// InStr([start, ]text, wanted[, compare])
Value InStr(const Call& call)
{
    const std::size_t first = call.GetArguments().size() > 2 ? 1 : 0;
    const int start = first == 0 ? 1 : Require(call.Whole(0, 1), 1);
    const Qt::CaseSensitivity comparison = call.Comparison(3);
    if (call[first].Is(Type::Null) || call[first + 1].Is(Type::Null))
        return Value::Null();
    const QString text = call.Text(first);
    if (start > text.size())
        return Value::Long(0);
    return Value::Long(text.indexOf(call.Text(first + 1), start - 1, comparison) + 1);
}

/// InStrRev(text, wanted[, start[, compare]])
Value InStrRev(const Call& call)
{
    const QString text = call.Text(0);
    const QString wanted = call.Text(1);
    const int start = call.Whole(2, -1);
    const Qt::CaseSensitivity comparison = call.Comparison(3);
    const qsizetype end = start == -1 ? text.size() : Require(start, 1);
    if (end > text.size())
        return Value::Long(0);
    if (wanted.isEmpty())
        return Value::Long(end);
    return Value::Long(QStringView(text).first(end).lastIndexOf(wanted, comparison) + 1);
}

/// Replace(text, wanted, replacement[, start[, count[, compare]]]); the result begins at `start`.
Value Replace(const Call& call)
{
    const QString text = call.Text(0).mid(Require(call.Whole(3, 1), 1) - 1);
    const QString wanted = call.Text(1);
    const QString replacement = call.Text(2);
    const Qt::CaseSensitivity comparison = call.Comparison(5);

    QString result;
    QStringView rest = text;
    for (int remaining = Require(call.Whole(4, -1), -1); remaining != 0 && !wanted.isEmpty(); --remaining) {
        const qsizetype found = rest.indexOf(wanted, 0, comparison);
        if (found < 0)
            break;
        result.append(rest.first(found)).append(replacement);
        CheckStringLength(result.size());
        rest = rest.sliced(found + wanted.size());
    }
    return Value::String(result.append(rest));
}

Value StrComp(const Call& call)
{
    const int order = call.Text(0).compare(call.Text(1), call.Comparison(2));
    return Value::Integer((order > 0) - (order < 0));
}

Value StrReverse(const Call& call)
{
    QString text = call.Text(0);
    std::reverse(text.begin(), text.end());
    return Value::String(text);
}

QChar FirstCharacter(const QString& text)
{
    if (text.isEmpty())
        Raise(Fault::InvalidCall);
    return text.front();
}

Value Repeat(int count, QChar character)
{
    CheckStringLength(Require(count, 0));
    return Value::String(QString(count, character));
}

Value String(const Call& call)
{
    const bool isCode = !call[1].Is(Type::String);
    return Repeat(call.Whole(0),
                  isCode ? QChar(Require(call.Whole(1), 0) % 256) : FirstCharacter(call.Text(1)));
}

Value Asc(const Call& call)
{
    return Value::Integer(static_cast<std::int16_t>(FirstCharacter(call.Text(0)).unicode()));
}

Value ChrW(const Call& call)
{
    return Value::String(QChar(static_cast<char16_t>(Require(call.Whole(0), -32768, 65535))));
}

}  // namespace

std::vector<Builtin> StringFunctions()
{
    return {
        {"Asc", 1, 1, Asc},
        {"AscW", 1, 1, Asc},
        {"Chr", 1, 1, [](const Call& call) { return Value::String(QChar(Require(call.Whole(0), 0, 255))); }},
        {"ChrW", 1, 1, ChrW},
        {"InStr", 2, 4, InStr},
        {"InStrRev", 2, 4, InStrRev, NullIn(0, 1)},
        {"LCase", 1, 1, [](const Call& call) { return Value::String(call.Text(0).toLower()); },
         kNullGivesNull},
        {"Left", 2, 2, Left, kNullGivesNull},
        {"Len", 1, 1, [](const Call& call) { return Value::Long(call.Text(0).size()); }, kNullGivesNull},
        {"LTrim", 1, 1, TrimAt(Qt::LeftEdge), kNullGivesNull},
        {"Mid", 2, 3, Mid, kNullGivesNull},
        {"Replace", 3, 6, Replace},
        {"Right", 2, 2, Right, kNullGivesNull},
        {"RTrim", 1, 1, TrimAt(Qt::RightEdge), kNullGivesNull},
        {"Space", 1, 1, [](const Call& call) { return Repeat(call.Whole(0), u' '); }},
        {"StrComp", 2, 3, StrComp, NullIn(0, 1)},
        {"String", 2, 2, String, NullIn(0, 1)},
        {"StrReverse", 1, 1, StrReverse},
        {"Trim", 1, 1, TrimAt(Qt::LeftEdge | Qt::RightEdge), kNullGivesNull},
        {"UCase", 1, 1, [](const Call& call) { return Value::String(call.Text(0).toUpper()); },
         kNullGivesNull},
    };
}

}  // namespace vexo::script
