#pragma once

#include "core/device/report_column.h"
#include "core/elements/instrument.h"
#include "core/elements/static_layer.h"
#include "core/platform/clock.h"

#include <bitset>
#include <optional>

namespace vexo {

/// The stored report types. Any other value gives a table of captions alone.
enum ReportType : int { kDayReport = 0, kMonthReport = 1, kRealtimeReport = 2 };

/// A table with a column for each variable, and a row for each hour of today, each day of this month, or each
/// of the last 24 samples. The screen view collects the values.
class CDrawReport : public Element<CDrawReport, Instrument>
{
public:
    static constexpr KindInfo kInfo{1031, "CDrawReport", "Report", "Report", "Report"};
    /// As many as the designer lets a report have.
    static constexpr int kMostColumns = 18;

    /// Which statistics are wanted. Each has a row below the hours or days, in this order, that shows it for
    /// every column over the rows that have a value.
    struct Statistics {
        bool mean = false;
        bool maximum = false;
        bool minimum = false;
    };
    enum class Statistic { Mean, Maximum, Minimum };

    CDrawReport();

    int GetReportType() const { return m_type; }
    void SetReportType(int type) { m_type = type; }
    bool GetShowRowHead() const { return m_showRowHead; }
    void SetShowRowHead(bool show) { m_showRowHead = show; }
    int GetMonthDataType() const { return m_monthDataType; }
    void SetMonthDataType(int type) { m_monthDataType = type; }
    Statistics GetShowAnalogVariableType() const { return m_statistics; }
    void SetShowAnalogVariableType(Statistics statistics) { m_statistics = statistics; }
    const std::vector<CColPro>& GetReportCol() const { return m_columns; }
    void SetReportCol(const std::vector<CColPro>& columns) { m_columns = columns; }

    /// When the screen view last refreshed the report; all zero at the start of a run.
    SYSTEMTIME GetFlashTime() const { return m_contents->refreshed; }
    void SetFlashTime(const SYSTEMTIME& time) { m_contents->refreshed = time; }
    /// Sets every value to 0.
    void Fresh_Prepare() { m_contents->columns.clear(); }
    /// Takes a record for each column, in their order. A day or month record replaces its whole column: value
    /// n is that of hour n or day n + 1, whatever the record's count, and has a value when the record marks
    /// it filled. A real-time record adds its value 0.
    bool UpdateReportData(std::span<const REPORTDATA> records) override;

    /// With the row of captions and the rows of statistics.
    int GetRowNum() const;
    /// The rows of hours, days or samples.
    int GetDataRowNum() const;
    /// What a cell shows. Both count from 0, past the captions; the statistics follow the data rows. A
    /// statistic of a column that has no value yet is empty.
    QString GetCellText(int column, int row) const;
    /// What the row head shows, counting from 0 past the captions.
    QString GetRowCaption(int row) const;
    /// Of a column's rows that have a value in this run; nothing when none has.
    std::optional<double> GetStatistic(int column, Statistic statistic) const;

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    void SetRuning(bool running) override;
    int GetVariableCount() const override { return static_cast<int>(m_columns.size()); }
    QString GetVariable(int index = 0) const override;
    bool IsUseVariableValue() const override { return !m_columns.empty(); }
    bool RenameVariables(const VariableRenames& renames) override;

private:
    static constexpr int kMostRows = 31;

    struct Column {
        std::array<double, kMostRows> values{};
        /// The rows that the history or a sample gave a value. The statistics take only these.
        std::bitset<kMostRows> filled;
    };
    struct Contents {
        std::vector<Column> columns;
        int samples = 0;
        SYSTEMTIME refreshed;
    };

    void SerializeColumns(Archive& archive);
    void AddSamples(std::span<const REPORTDATA> records);
    /// Those that are wanted, in the order of their rows.
    std::vector<Statistic> GetStatisticRows() const;
    /// The ground, grid and captions, which change with the settings alone.
    StaticLayer::Key GroundKey(const Rect& rect, const LOGFONT& font, bool hasTexts) const;
    void DrawGround(Painter& painter, const Rect& rect, const LOGFONT& font, bool hasTexts) const;

    Statistics m_statistics;
    int32_t m_type = kDayReport;
    bool m_showRowHead = true;
    int32_t m_monthDataType = 2;
    std::vector<CColPro> m_columns;
    Uncopied<Contents> m_contents;
    StaticLayer m_ground;
};

}  // namespace vexo
