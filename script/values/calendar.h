#pragma once

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cstdint>
#include <optional>

// A Date is a serial: days since 30 December 1899, with the time of day as the fraction. Before that day
// the fraction still counts forwards, so -1.25 is 29 December, 6:00. Dates know no time zone.
namespace vexo::script {

constexpr std::int64_t kSecondsPerDay = 86400;

/// Whether the serial lies in the years 100 to 9999.
bool IsValidSerial(double serial);

/// Seconds since serial 0, a scale without the fold at that day.
std::int64_t SerialToSeconds(double serial);
double SecondsToSerial(std::int64_t seconds);

double MakeSerial(QDate date, QTime time = QTime(0, 0));
QDate DateOf(double serial);
QTime TimeOf(double serial);

/// 0 to 29 stand for 2000 to 2029, and 30 to 99 for 1930 to 1999.
int ExpandYear(int year);

/// Scripts name months and days in English on every station.
QLocale CalendarLocale();

QString FormatShortDate(double serial);
QString FormatLongTime(double serial);
/// Date and time, without the date of day 0 or the time of midnight.
QString FormatSerial(double serial);

/// Reads "12/31/2024", "2024-12-31", "December 31, 2024" or "31 Dec 2024", a time such as "1:05 PM", or both.
std::optional<double> ParseSerial(const QString& text);

}  // namespace vexo::script
