#include "script/host.h"
#include "script/library/library.h"
#include "script/values/calendar.h"
#include "script/values/conversion.h"

#include <cmath>

namespace vexo::script {

namespace {

enum class Unit { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

/// A unit of DateAdd, DateDiff and DatePart, which is a number of months or else of seconds.
struct Interval {
    QStringView code;
    Unit unit;
    int months;
    std::int64_t seconds;
};

constexpr Interval kIntervals[] = {
    {u"yyyy", Unit::Year, 12, 0},
    {u"q", Unit::Quarter, 3, 0},
    {u"m", Unit::Month, 1, 0},
    {u"y", Unit::DayOfYear, 0, kSecondsPerDay},
    {u"d", Unit::Day, 0, kSecondsPerDay},
    {u"w", Unit::Weekday, 0, kSecondsPerDay},
    {u"ww", Unit::Week, 0, 7 * kSecondsPerDay},
    {u"h", Unit::Hour, 0, 3600},
    {u"n", Unit::Minute, 0, 60},
    {u"s", Unit::Second, 0, 1},
};

/// Sunday is 1. `daysInFirstWeek` is how many days of a year its week 1 holds at least.
struct WeekRule {
    int firstDay = 1;
    int daysInFirstWeek = 1;
};

const Interval& IntervalOf(const Call& call)
{
    const QString code = call.Text(0).toLower();
    for (const Interval& interval : kIntervals) {
        if (interval.code == code)
            return interval;
    }
    Raise(Fault::InvalidCall);
}

/// From the optional arguments "first day of week" and "first week of year".
WeekRule WeekRuleAt(const Call& call, std::size_t index)
{
    constexpr int kDaysInFirstWeek[] = {1, 1, 4, 7};
    return {std::max(Require(call.Whole(index, 1), 0, 7), 1),
            kDaysInFirstWeek[Require(call.Whole(index + 1, 1), 0, 3)]};
}

int DaysIntoWeek(QDate date, WeekRule rule)
{
    return (date.dayOfWeek() + 8 - rule.firstDay) % 7;
}

QDate StartOfWeek(QDate date, WeekRule rule)
{
    return date.addDays(-DaysIntoWeek(date, rule));
}

int WeekOfYear(QDate date, WeekRule rule)
{
    const auto firstWeek = [rule](int year) {
        return StartOfWeek(QDate(year, 1, rule.daysInFirstWeek), rule);
    };
    const QDate start = date < firstWeek(date.year()) ? firstWeek(date.year() - 1) : firstWeek(date.year());
    return static_cast<int>(start.daysTo(date) / 7) + 1;
}

int PartOf(double serial, Unit unit, WeekRule rule)
{
    const QDate date = DateOf(serial);
    switch (unit) {
    case Unit::Year:
        return date.year();
    case Unit::Quarter:
        return (date.month() + 2) / 3;
    case Unit::Month:
        return date.month();
    case Unit::DayOfYear:
        return date.dayOfYear();
    case Unit::Day:
        return date.day();
    case Unit::Weekday:
        return DaysIntoWeek(date, rule) + 1;
    case Unit::Week:
        return WeekOfYear(date, rule);
    case Unit::Hour:
        return TimeOf(serial).hour();
    case Unit::Minute:
        return TimeOf(serial).minute();
    case Unit::Second:
        break;
    }
    return TimeOf(serial).second();
}

auto Part(Unit unit)
{
    return
        [unit](const Call& call) { return Value::Integer(PartOf(call.Date(0), unit, WeekRuleAt(call, 1))); };
}

Value DatePart(const Call& call)
{
    return Value::Integer(PartOf(call.Date(1), IntervalOf(call).unit, WeekRuleAt(call, 2)));
}

Value ComputedDate(double serial)
{
    if (!IsValidSerial(serial))
        Raise(Fault::InvalidCall);
    return Value::Date(serial);
}

Value DateAdd(const Call& call)
{
    constexpr int kMostMonths = 12 * 10000;
    const Interval& interval = IntervalOf(call);
    const int count = ToLong(Value::Double(std::trunc(call.Real(1))));
    const double serial = call.Date(2);
    if (interval.months == 0)
        return ComputedDate(SecondsToSerial(SerialToSeconds(serial) + count * interval.seconds));
    const int months = Require(count, -kMostMonths, kMostMonths) * interval.months;
    return ComputedDate(MakeSerial(DateOf(serial).addMonths(months), TimeOf(serial)));
}

/// Counts the boundaries of the unit that lie between the dates; "w" counts whole weeks.
Value DateDiff(const Call& call)
{
    const Interval& interval = IntervalOf(call);
    const double from = call.Date(1);
    const double to = call.Date(2);
    if (interval.unit == Unit::Weekday)
        return Value::Long(DateOf(from).daysTo(DateOf(to)) / 7);
    if (interval.unit == Unit::Week) {
        const WeekRule rule = WeekRuleAt(call, 3);
        return Value::Long(StartOfWeek(DateOf(from), rule).daysTo(StartOfWeek(DateOf(to), rule)) / 7);
    }
    const auto ordinal = [&interval](double serial) -> std::int64_t {
        const QDate date = DateOf(serial);
        if (interval.months != 0)
            return (date.year() * 12 + date.month() - 1) / interval.months;
        return (date.toJulianDay() * kSecondsPerDay + QTime(0, 0).secsTo(TimeOf(serial))) / interval.seconds;
    };
    return Value::Long(ordinal(to) - ordinal(from));
}

Value DateSerial(const Call& call)
{
    const QDate newYear(ExpandYear(Require(ToInteger(call[0]), 0)), 1, 1);
    return ComputedDate(
        MakeSerial(newYear.addMonths(ToInteger(call[1]) - 1).addDays(ToInteger(call[2]) - 1)));
}

Value TimeSerial(const Call& call)
{
    return Value::Date(
        SecondsToSerial(ToInteger(call[0]) * 3600 + ToInteger(call[1]) * 60 + ToInteger(call[2])));
}

Value MonthName(const Call& call)
{
    const auto form = call.Has(1) && ToBoolean(call[1]) ? QLocale::ShortFormat : QLocale::LongFormat;
    return Value::String(CalendarLocale().monthName(Require(call.Whole(0), 1, 12), form));
}

Value WeekdayName(const Call& call)
{
    const auto form = call.Has(1) && ToBoolean(call[1]) ? QLocale::ShortFormat : QLocale::LongFormat;
    const int daysAfterMonday = (Require(call.Whole(0), 1, 7) + WeekRuleAt(call, 2).firstDay + 4) % 7;
    return Value::String(CalendarLocale().dayName(daysAfterMonday + 1, form));
}

double Now(const Call& call)
{
    const QDateTime now = call.GetHost().LocalTime();
    return MakeSerial(now.date(), now.time());
}

Value Timer(const Call& call)
{
    return Value::Single(call.GetHost().LocalTime().time().msecsSinceStartOfDay() / 1000.0);
}

Value WithoutTime(double serial)
{
    return Value::Date(MakeSerial(DateOf(serial)));
}

Value WithoutDate(double serial)
{
    return Value::Date(SecondsToSerial(QTime(0, 0).secsTo(TimeOf(serial))));
}

}  // namespace

std::vector<Builtin> DateFunctions()
{
    return {
        {"Now", 0, 0, [](const Call& call) { return Value::Date(Now(call)); }},
        {"Date", 0, 0, [](const Call& call) { return WithoutTime(Now(call)); }},
        {"Time", 0, 0, [](const Call& call) { return WithoutDate(Now(call)); }},
        {"Timer", 0, 0, Timer},
        {"Year", 1, 1, Part(Unit::Year), kNullGivesNull},
        {"Month", 1, 1, Part(Unit::Month), kNullGivesNull},
        {"Day", 1, 1, Part(Unit::Day), kNullGivesNull},
        {"Weekday", 1, 2, Part(Unit::Weekday), kNullGivesNull},
        {"Hour", 1, 1, Part(Unit::Hour), kNullGivesNull},
        {"Minute", 1, 1, Part(Unit::Minute), kNullGivesNull},
        {"Second", 1, 1, Part(Unit::Second), kNullGivesNull},
        {"DateAdd", 3, 3, DateAdd, NullIn(2)},
        {"DateDiff", 3, 5, DateDiff, NullIn(1, 2)},
        {"DatePart", 2, 4, DatePart, NullIn(1)},
        {"DateSerial", 3, 3, DateSerial},
        {"TimeSerial", 3, 3, TimeSerial},
        {"DateValue", 1, 1, [](const Call& call) { return WithoutTime(call.Date(0)); }},
        {"TimeValue", 1, 1, [](const Call& call) { return WithoutDate(call.Date(0)); }},
        {"MonthName", 1, 2, MonthName},
        {"WeekdayName", 1, 3, WeekdayName},
    };
}

}  // namespace vexo::script
