#pragma once

#include "core/device/history_query.h"
#include "core/elements/instrument.h"

namespace vexo {

/// The stored schedules of an export. Any other value is never due.
enum ExportSchedule : int { kExportHourly = 3, kExportDaily = 5, kExportWeekly = 6, kExportMonthly = 7 };
/// The stored units of the sampling interval. Any other value means seconds.
enum IntervalUnit : int { kIntervalSeconds = 1, kIntervalMinutes = 2, kIntervalHours = 3 };

/// A button that stands for a timed export of its variable's history. It keeps the settings and tells when
/// the export is due; the project queries and writes the file. A click opens what was exported.
class CDrawButtonDbSearch : public Element<CDrawButtonDbSearch, Instrument>
{
public:
    static constexpr KindInfo kInfo{1048, "CDrawButtonDbSearch", "DatabaseQuery & Export",
                                    "DatabaseQuery & Export", "DatabaseQuery & Export"};
    static constexpr int kCaptions = 4;

    CDrawButtonDbSearch();

    // The schedule

    int GetTimerType() const { return m_schedule; }
    void SetTimerType(int schedule) { m_schedule = schedule; }
    int GetMinute() const { return m_time.minute; }
    void SetMinute(int minute) { m_time.minute = static_cast<uint16_t>(minute); }
    int GetHour() const { return m_time.hour; }
    void SetHour(int hour) { m_time.hour = static_cast<uint16_t>(hour); }
    /// 0 is Sunday.
    int GetWeekday() const { return m_time.dayOfWeek; }
    void SetWeekday(int weekday) { m_time.dayOfWeek = static_cast<uint16_t>(weekday); }
    int GetDay() const { return m_time.day; }
    void SetDay(int day) { m_time.day = static_cast<uint16_t>(day); }

    // The query

    std::optional<SYSTEMTIME> GetTimeStart() const { return m_start.Get(); }
    void SetTimeStart(const std::optional<SYSTEMTIME>& time) { m_start.Set(time); }
    std::optional<SYSTEMTIME> GetTimeEnd() const { return m_end.Get(); }
    void SetTimeEnd(const std::optional<SYSTEMTIME>& time) { m_end.Set(time); }
    /// The least time between two exported rows.
    bool GetTimeOffsetEnable() const { return m_useInterval; }
    void SetTimeOffsetEnable(bool use) { m_useInterval = use; }
    int GetTimeOffset() const { return m_interval; }
    void SetTimeOffset(int count) { m_interval = count; }
    int GetTimeOffsetUnit() const { return m_intervalUnit; }
    void SetTimeOffsetUnit(int unit) { m_intervalUnit = unit; }
    /// Only so many of the last rows are exported.
    bool GetRecordCountEnable() const { return m_useRecordCount; }
    void SetRecordCountEnable(bool use) { m_useRecordCount = use; }
    int GetRecordCount() const { return m_recordCount; }
    void SetRecordCount(int count) { m_recordCount = count; }

    // The file

    const QString& GetFilePath() const { return m_folder; }
    void SetFilePath(const QString& folder) { m_folder = folder; }
    const QString& GetFileTitle() const { return m_fileTitle; }
    void SetFileTitle(const QString& title) { m_fileTitle = title; }
    const QString& GetNote() const { return m_note; }
    void SetNote(const QString& note) { m_note = note; }
    /// Analog values are divided by 10 this many times.
    int GetScaleDecimals() const { return m_decimals; }
    void SetScaleDecimals(int decimals) { m_decimals = decimals; }
    QStringList GetColumnCaption() const;
    /// A shorter list leaves the other captions as they are.
    void SetColumnCaption(const QStringList& captions);
    /// One caption, from 0, as a plain pair for the page.
    template <size_t Index>
    QString GetCaptionOf() const
    {
        return std::get<Index>(m_captions);
    }
    template <size_t Index>
    void SetCaptionOf(const QString& caption)
    {
        std::get<Index>(m_captions) = caption;
    }
    /// The line with the total, and its texts before and after the number.
    bool GetTongji() const { return m_withTotal; }
    void SetTongji(bool withTotal) { m_withTotal = withTotal; }
    const QString& GetTextBeforeTotal() const { return m_beforeTotal; }
    void SetTextBeforeTotal(const QString& text) { m_beforeTotal = text; }
    const QString& GetTextAfterTotal() const { return m_afterTotal; }
    void SetTextAfterTotal(const QString& text) { m_afterTotal = text; }

    // The timed job

    /// True within the scheduled minute, until `ExportExecute`.
    bool IsOnTimer();
    /// The bounds, step and number of rows; the caller adds the table and the name.
    HistoryQuery MakeQuery() const;
    /// The folder that is set, as seen from the program folder, or else its "Export". It need not exist.
    QString GetExportFolder() const;
    /// The job is done for this minute. `file` is empty when none was written.
    void ExportExecute(const QString& file);
    const QString& GetLastFile() const { return m_job->lastFile; }
    /// Hands the last exported file to the desktop, or else the export folder, and never anything else.
    bool OpenLastExport() const;

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetRuning(bool running) override;
    bool IsSpecialProcessing() const override { return true; }
    void CollectVariables(QStringList& names) const override;

private:
    /// One end of the query. The time is kept while it is not used.
    struct Bound {
        bool used = false;
        SYSTEMTIME time;

        std::optional<SYSTEMTIME> Get() const { return used ? std::optional(time) : std::nullopt; }
        void Set(const std::optional<SYSTEMTIME>& wanted)
        {
            *this = {wanted.has_value(), wanted.value_or(time)};
        }
    };

    struct Job {
        bool done = false;
        QString lastFile;
    };

    bool IsScheduledHour(const SYSTEMTIME& now) const;

    int32_t m_schedule = kExportHourly;
    SYSTEMTIME m_time{.dayOfWeek = 1, .day = 1};

    Bound m_start;
    Bound m_end;
    bool m_useInterval = false;
    int32_t m_interval = 0;
    int32_t m_intervalUnit = kIntervalSeconds;
    bool m_useRecordCount = false;
    int32_t m_recordCount = -1;

    QString m_folder;
    QString m_fileTitle;
    QString m_note;
    int32_t m_decimals = 0;
    std::array<QString, 10> m_captions{"Index", "Variable", "Time", "Data"};
    bool m_withTotal = false;
    QString m_beforeTotal;
    QString m_afterTotal;

    Uncopied<Job> m_job;
};

}  // namespace vexo
