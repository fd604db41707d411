#include "script/values/calendar.h"

#include <QRegularExpression>

#include <cmath>

namespace vexo::script {

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr double kFirstDay = -657434;
constexpr double kLastDay = 2958465;
constexpr int kLongestDateText = 100;

std::int64_t DayOf(std::int64_t seconds)
{
    return seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0 ? 1 : 0);
}

int FindMonth(const QString& word)
{
    for (int month = 1; month <= 12; ++month) {
        if (word.size() >= 3 && CalendarLocale().monthName(month).startsWith(word, Qt::CaseInsensitive))
            return month;
    }
    return 0;
}

QDate DateFromNumbers(int first, int second, int third)
{
    if (first > 31)
        return {ExpandYear(first), second, third};
    if (first > 12)
        return {ExpandYear(third), second, first};
    return {ExpandYear(third), first, second};
}

QDate ParseDate(const QString& text)
{
    static const QRegularExpression separators(R"([\s,/-]+)");
    QList<int> numbers;
    int namedMonth = 0;
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int number = word.toInt(&isNumber);
        if (isNumber)
            numbers.append(number);
        else if (namedMonth == 0 && FindMonth(word) != 0)
            namedMonth = FindMonth(word);
        else
            return {};
    }
    if (namedMonth == 0)
        return numbers.size() == 3 ? DateFromNumbers(numbers[0], numbers[1], numbers[2]) : QDate();
    if (numbers.size() != 2)
        return {};
    if (numbers[0] > 31)
        numbers.swapItemsAt(0, 1);
    return {ExpandYear(numbers[1]), namedMonth, numbers[0]};
}

/// Removes the time from the end of the text. The result is invalid when it is a time that does not exist.
std::optional<QTime> TakeTime(QString& text)
{
    static const QRegularExpression pattern(R"((?:^|\s)(\d\d?)(?::(\d\d?))?(?::(\d\d?))?\s*(?:([ap])m)?$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    const QString half = match.captured(4).toLower();
    if (match.captured(2).isEmpty() && half.isEmpty())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    if (!half.isEmpty() && hour <= 12)
        hour = hour % 12 + (half == "p" ? 12 : 0);
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    text.truncate(match.capturedStart());
    return time;
}

}  // namespace

bool IsValidSerial(double serial)
{
    return serial > kFirstDay - 1 && serial < kLastDay + 1;
}

std::int64_t SerialToSeconds(double serial)
{
    const double day = std::trunc(serial);
    return static_cast<std::int64_t>(day) * kSecondsPerDay +
           std::llround(std::abs(serial - day) * kSecondsPerDay);
}

double SecondsToSerial(std::int64_t seconds)
{
    const std::int64_t day = DayOf(seconds);
    const double fraction = static_cast<double>(seconds - day * kSecondsPerDay) / kSecondsPerDay;
    return static_cast<double>(day) + (day < 0 ? -fraction : fraction);
}

double MakeSerial(QDate date, QTime time)
{
    return SecondsToSerial(kDayZero.daysTo(date) * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000);
}

QDate DateOf(double serial)
{
    return kDayZero.addDays(DayOf(SerialToSeconds(serial)));
}

QTime TimeOf(double serial)
{
    const std::int64_t seconds = SerialToSeconds(serial);
    return QTime(0, 0).addSecs(static_cast<int>(seconds - DayOf(seconds) * kSecondsPerDay));
}

int ExpandYear(int year)
{
    if (year < 0 || year > 99)
        return year;
    return year + (year < 30 ? 2000 : 1900);
}

QLocale CalendarLocale()
{
    return QLocale::c();
}

QString FormatShortDate(double serial)
{
    const QDate date = DateOf(serial);
    return QString("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString FormatLongTime(double serial)
{
    return CalendarLocale().toString(TimeOf(serial), "h:mm:ss AP");
}

QString FormatSerial(double serial)
{
    if (DateOf(serial) == kDayZero)
        return FormatLongTime(serial);
    if (TimeOf(serial) == QTime(0, 0))
        return FormatShortDate(serial);
    return FormatShortDate(serial) + ' ' + FormatLongTime(serial);
}

std::optional<double> ParseSerial(const QString& text)
{
    if (text.size() > kLongestDateText)
        return std::nullopt;
    QString rest = text.trimmed();
    const std::optional<QTime> time = TakeTime(rest);
    if (time && !time->isValid())
        return std::nullopt;
    const QDate date = time && rest.isEmpty() ? kDayZero : ParseDate(rest);
    if (!date.isValid())
        return std::nullopt;
    const double serial = MakeSerial(date, time.value_or(QTime(0, 0)));
    return IsValidSerial(serial) ? std::optional(serial) : std::nullopt;
}

}  // namespace vexo::script
