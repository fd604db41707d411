#include "core/platform/clock.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <tuple>

namespace vexo {
namespace {

std::atomic<bool> isManual{false};
std::atomic<int64_t> manualEpochMs{0};
std::atomic<int64_t> manualMonotonicMs{0};

}  // namespace

SYSTEMTIME SYSTEMTIME::From(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    const auto word = [](int value) { return static_cast<uint16_t>(value); };
    return {word(date.year()), word(date.month()),  word(date.dayOfWeek() % 7), word(date.day()),
            word(time.hour()), word(time.minute()), word(time.second()),        word(time.msec())};
}

QString SYSTEMTIME::ToString() const
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
}

std::strong_ordering SYSTEMTIME::operator<=>(const SYSTEMTIME& other) const
{
    const auto key = [](const SYSTEMTIME& t) {
        return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, t.milliseconds);
    };
    return key(*this) <=> key(other);
}

QDateTime GetLocalDateTime()
{
    // Qt and the C library lock the time zone too, but the thread sanitizer cannot see their locks.
    static std::mutex zoneMutex;
    const std::scoped_lock lock(zoneMutex);
    return isManual ? QDateTime::fromMSecsSinceEpoch(manualEpochMs) : QDateTime::currentDateTime();
}

SYSTEMTIME GetLocalTime()
{
    return SYSTEMTIME::From(GetLocalDateTime());
}

int64_t GetMonotonicMs()
{
    using namespace std::chrono;
    if (isManual)
        return manualMonotonicMs;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

uint32_t GetSystemTimeSpan(const SYSTEMTIME& later, const SYSTEMTIME& earlier)
{
    constexpr int kCentury = 100;
    const int years = later.year - earlier.year;
    if (years < 0)
        return 0;
    if (years >= kCentury)
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(earlier.ToDateTime().msecsTo(later.ToDateTime()));
}

ManualClock::ManualClock(const QDateTime& localTime)
{
    manualMonotonicMs = GetMonotonicMs();
    SetLocalTime(localTime);
    isManual = true;
}

ManualClock::~ManualClock()
{
    isManual = false;
}

void ManualClock::Advance(int64_t milliseconds)
{
    manualEpochMs += milliseconds;
    manualMonotonicMs += milliseconds;
}

void ManualClock::SetLocalTime(const QDateTime& localTime)
{
    manualEpochMs = localTime.toMSecsSinceEpoch();
}

}  // namespace vexo
