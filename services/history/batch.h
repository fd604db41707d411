#pragma once

#include "core/device/history_records.h"

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

namespace vexo {

/// What a row belongs to: a variable's or a block's values, or a variable's day or month rows.
struct SeriesKey {
    /// Cuts both names to what the store holds, so that saving and asking agree.
    static SeriesKey Of(DataUnitKind kind, const QString& table, const QString& name);

    DataUnitKind kind = DataUnitKind::Value;
    QString table;
    QString name;

    friend bool operator==(const SeriesKey&, const SeriesKey&) = default;
    friend size_t qHash(const SeriesKey& key, size_t seed)
    {
        return qHashMulti(seed, qToUnderlying(key.kind), key.table, key.name);
    }
};

/// A row as it waits to be written. It holds nothing that a store could refuse.
struct Sample {
    /// `series` is the row's key, kept by the `Backlog` while the history runs, and `wallTime` is its time
    /// as `ToWallSeconds` gives it, which the rows of a scan share.
    static Sample From(const CDataUnit& row, const SeriesKey& series, std::chrono::local_seconds wallTime);

    /// Shared by the rows of a series, so that a row is small and copies no names.
    const SeriesKey* series;
    std::chrono::local_seconds stamp;
    int milliseconds = 0;
    double value = 0;
    QString data;
    /// A block's bytes, which stand for `data` when it is empty; they go to the file as they are.
    QByteArray bytes;

    QString DataText() const;
};

struct DeviceEntry {
    QString table;
    QString name;
    int address = 0;
};

/// What one transaction writes.
struct Batch {
    std::deque<Sample> samples;
    std::deque<CSaveEvent> events;
    std::deque<DeviceEntry> devices;
    /// The first of the ids that number the samples and events. They are given once, so that a batch written
    /// again, after a commit whose answer was lost, replaces its own rows.
    std::optional<qint64> firstId;

    bool IsEmpty() const { return samples.empty() && events.empty() && devices.empty(); }
};

/// `text` as a column takes it: at most `maxBytes` long, and not null.
QString ToColumn(const QString& text, qsizetype maxBytes);

constexpr qsizetype kMaxNameBytes = 99;
constexpr qsizetype kMaxTextBytes = 259;
constexpr qsizetype kMaxDataBytes = 4095;

}  // namespace vexo
