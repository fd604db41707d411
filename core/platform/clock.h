#pragma once

#include <QDateTime>

#include <compare>
#include <cstdint>

namespace vexo {

/// A local date and time as files and library records hold it (16 bytes). All zero means "no time".
struct SYSTEMTIME {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t dayOfWeek = 0;  ///< 0 is Sunday
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;

    static SYSTEMTIME From(QDate date, QTime time);
    static SYSTEMTIME From(const QDateTime& time) { return From(time.date(), time.time()); }

    QDate Date() const { return {year, month, day}; }
    QTime Time() const { return {hour, minute, second, milliseconds}; }
    /// Invalid for "no time".
    QDateTime ToDateTime() const { return {Date(), Time()}; }
    /// As "2024-01-02 03:04:05".
    QString ToString() const;

    /// The day of the week takes no part in comparisons.
    std::strong_ordering operator<=>(const SYSTEMTIME& other) const;
    bool operator==(const SYSTEMTIME& other) const { return std::is_eq(*this <=> other); }
};
static_assert(sizeof(SYSTEMTIME) == 16);

/// The local time, for stamps and schedules. It may step, so never measure a time-out with it.
QDateTime GetLocalDateTime();
SYSTEMTIME GetLocalTime();
/// Milliseconds on a clock that never steps, for time-outs and periods.
int64_t GetMonotonicMs();

/// The low 32 bits of the milliseconds from `earlier` to `later`; 0 when `later` lies in an earlier year,
/// and all bits set when it lies a century or more ahead.
uint32_t GetSystemTimeSpan(const SYSTEMTIME& later, const SYSTEMTIME& earlier);

/// While one exists, both clocks stand still in every thread and move only when told to.
class ManualClock
{
public:
    explicit ManualClock(const QDateTime& localTime = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    ~ManualClock();
    Q_DISABLE_COPY_MOVE(ManualClock)

    /// Lets time pass on both clocks.
    void Advance(int64_t milliseconds);
    /// Steps the local time alone, as an administrator would.
    void SetLocalTime(const QDateTime& localTime);
};

}  // namespace vexo
