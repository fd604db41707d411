#include "core/elements/reports/report.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/platform/painter.h"

#include <numeric>

namespace vexo {

namespace {

constexpr int kNewColumns = 8;
constexpr int kTextInset = 5;
/// How far texts may stand out from a table that is too small for them, in pixels.
constexpr int kTextReach = 40;

/// What a value is multiplied by under a column's format.
double ScaleOf(const QString& format)
{
    if (format == u"###.#")
        return 0.1;
    if (format == u"##.##")
        return 0.01;
    return format == u"#.###" ? 0.001 : 1;
}

/// Cells of equal size in a rectangle. The last lines lie on its last pixels, so that the table keeps to
/// the element's rectangle.
struct Cells {
    Rect rect;
    int columns;
    int rows;

    int X(int column) const
    {
        return column == columns ? rect.right - 1
                                 : Truncate(rect.left + double(column) * rect.Width() / columns);
    }
    int Y(int row) const
    {
        return row == rows ? rect.bottom - 1 : Truncate(rect.top + double(row) * rect.Height() / rows);
    }
    /// Where a text of `height` begins in `row`: the usual inset below the row's line, and in a row too low
    /// for that, as far down as up from its middle. The line's leading then overlaps the lines, and the
    /// letters, which are smaller, keep inside the row.
    int TextTop(int row, int height) const
    {
        return Y(row) + std::min(kTextInset, (Y(row + 1) - Y(row) - height) / 2);
    }
};

using Statistic = CDrawReport::Statistic;

/// The statistic rows, in the order in which they follow the hours or days.
constexpr struct {
    Statistic statistic;
    bool CDrawReport::Statistics::*wanted;
    const char* caption;
} kStatisticRows[] = {
    {Statistic::Mean, &CDrawReport::Statistics::mean, "Mean"},
    {Statistic::Maximum, &CDrawReport::Statistics::maximum, "Maximum"},
    {Statistic::Minimum, &CDrawReport::Statistics::minimum, "Minimum"},
};

QString CaptionOf(Statistic statistic)
{
    for (const auto& row : kStatisticRows) {
        if (row.statistic == statistic)
            return row.caption;
    }
    return {};
}

void DrawGrid(Painter& painter, const Cells& cells)
{
    for (int column = 0; column <= cells.columns; ++column)
        painter.Line({cells.X(column), cells.rect.top}, {cells.X(column), cells.rect.bottom});
    for (int row = 0; row <= cells.rows; ++row)
        painter.Line({cells.rect.left, cells.Y(row)}, {cells.rect.right, cells.Y(row)});
}

}  // namespace

CDrawReport::CDrawReport()
{
    InitColor(&ElementColors::line, Rgb(96, 96, 96));
    InitColor(&ElementColors::back, kLightGray);
    InitColor(&ElementColors::fore, kBlack);
    SetFillMode(kFillSolid);
    for (int number = 1; number <= kNewColumns; ++number) {
        CColPro& column = m_columns.emplace_back();
        column.caption = QStringLiteral("Col%1").arg(number);
        column.variable = QStringLiteral("Var%1").arg(number);
    }
}

void CDrawReport::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_statistics.mean, m_statistics.maximum, m_statistics.minimum);
    archive.Transfer(m_type, m_showRowHead, m_monthDataType);
    SerializeColumns(archive);
}

void CDrawReport::SerializeColumns(Archive& archive)
{
    if (archive.IsStoring()) {
        archive.TransferCount(m_columns.size());
        for (CColPro& column : m_columns)
            archive.StoreObject(&column);
        return;
    }
    std::vector<std::unique_ptr<CColPro>> loaded;
    archive.TransferObjects(loaded, NullEntries::Drop);
    m_columns.clear();
    for (const auto& column : loaded)
        m_columns.push_back(*column);
}

void CDrawReport::SetRuning(bool running)
{
    Instrument::SetRuning(running);
    *m_contents = {};
}

bool CDrawReport::RenameVariables(const VariableRenames& renames)
{
    bool renamed = Instrument::RenameVariables(renames);
    for (CColPro& column : m_columns)
        renamed = renames.Apply(column.variable) || renamed;
    return renamed;
}

QString CDrawReport::GetVariable(int index) const
{
    return index >= 0 && index < GetVariableCount() ? m_columns[index].variable : QString();
}

int CDrawReport::GetDataRowNum() const
{
    if (m_type == kMonthReport)
        return kMostRows;
    return m_type == kDayReport || m_type == kRealtimeReport ? 24 : 0;
}

int CDrawReport::GetRowNum() const
{
    const int rows = GetDataRowNum();
    return rows == 0 ? 1 : 1 + rows + static_cast<int>(GetStatisticRows().size());
}

std::vector<CDrawReport::Statistic> CDrawReport::GetStatisticRows() const
{
    std::vector<Statistic> rows;
    for (const auto& row : kStatisticRows) {
        if (m_statistics.*row.wanted)
            rows.push_back(row.statistic);
    }
    return rows;
}

bool CDrawReport::UpdateReportData(std::span<const REPORTDATA> records)
{
    const int rows = GetDataRowNum();
    records = records.first(std::min(records.size(), m_columns.size()));
    if (records.empty() || rows == 0)
        return false;

    m_contents->columns.resize(m_columns.size());
    if (m_type == kRealtimeReport) {
        AddSamples(records);
        return true;
    }
    for (size_t column = 0; column < records.size(); ++column) {
        Column& stored = m_contents->columns[column];
        for (int row = 0; row < rows; ++row) {
            stored.values[row] = records[column].values[row];
            stored.filled[row] = records[column].filled[row];
        }
    }
    return true;
}

void CDrawReport::AddSamples(std::span<const REPORTDATA> records)
{
    const int rows = GetDataRowNum();
    const bool full = m_contents->samples >= rows;
    const int row = full ? rows - 1 : m_contents->samples++;
    for (size_t column = 0; column < records.size(); ++column) {
        if (m_columns[column].variable.isEmpty())
            continue;
        Column& stored = m_contents->columns[column];
        if (full) {
            std::shift_left(stored.values.begin(), stored.values.begin() + rows, 1);
            stored.filled >>= 1;
        }
        stored.values[row] = records[column].values.front();
        stored.filled.set(row);
    }
}

std::optional<double> CDrawReport::GetStatistic(int column, Statistic statistic) const
{
    if (column < 0 || column >= std::ssize(m_contents->columns))
        return std::nullopt;
    const Column& stored = m_contents->columns[column];
    std::vector<double> values;
    for (int row = 0; row < GetDataRowNum(); ++row) {
        if (stored.filled[row])
            values.push_back(stored.values[row]);
    }
    if (values.empty())
        return std::nullopt;
    switch (statistic) {
    case Statistic::Mean:
        return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    case Statistic::Maximum:
        return std::ranges::max(values);
    case Statistic::Minimum:
        return std::ranges::min(values);
    }
    return std::nullopt;
}

QString CDrawReport::GetCellText(int column, int row) const
{
    const QString& format = m_columns.at(column).format;
    if (!GetRuning())
        return format;
    const int dataRows = GetDataRowNum();
    if (row >= dataRows) {
        const std::optional<double> value = GetStatistic(column, GetStatisticRows().at(row - dataRows));
        return value ? FormatG(*value * ScaleOf(format)) : QString();
    }
    const bool filled = column < std::ssize(m_contents->columns);
    return FormatG(filled ? m_contents->columns[column].values.at(row) * ScaleOf(format) : 0);
}

QString CDrawReport::GetRowCaption(int row) const
{
    if (const int dataRows = GetDataRowNum(); row >= dataRows)
        return CaptionOf(GetStatisticRows().at(row - dataRows));
    if (m_type == kMonthReport)
        return QStringLiteral("%1Day").arg(row + 1);
    return m_type == kDayReport ? QStringLiteral("%1Hour").arg(row) : QString::number(row);
}

Rect CDrawReport::GetPaintBounds(double zoom) const
{
    const Rect rect = GetEdges().AtZoom(zoom).Normalized();
    return Instrument::GetPaintBounds(zoom).United(rect.Inflated(kTextReach, kTextReach));
}

void CDrawReport::Draw(Painter& painter, const Rect& rect)
{
    const int firstColumn = m_showRowHead ? 1 : 0;
    const Cells cells{rect.Normalized(), std::max(1, firstColumn + GetVariableCount()), GetRowNum()};

    painter.Clip(cells.rect.Inflated(kTextReach, kTextReach));
    painter.SetBkMode(BkMode::Transparent);
    // Texts that lie more than three deep on each other would only blacken the grid.
    const LOGFONT font = GetLogFont().Scaled(GetZoom());
    const bool hasTexts =
        !IsTemporary() && 3.0 * cells.rect.Height() / cells.rows >= std::abs(double(font.height));
    m_ground.Draw(painter, cells.rect, GroundKey(cells.rect, font, hasTexts),
                  [&](Painter& layer) { DrawGround(layer, cells.rect, font, hasTexts); });
    if (!hasTexts)
        return;

    painter.SetFont(font);
    const int textHeight = painter.GetTextExtent(QStringLiteral("0")).height();
    painter.SetTextColor(m_currentColors.fore);
    painter.SetTextAlign(Qt::AlignRight | Qt::AlignTop);
    // Live values move on with each sample, and keeping their glyphs would only fill the cache.
    const TextReuse values = GetRuning() ? TextReuse::Passing : TextReuse::Repeated;
    for (int column = 0; column < GetVariableCount(); ++column) {
        const int x = cells.X(firstColumn + column + 1) - kTextInset;
        for (int row = 1; row < cells.rows; ++row)
            painter.TextOut(x, cells.TextTop(row, textHeight), GetCellText(column, row - 1), values);
    }
}

StaticLayer::Key CDrawReport::GroundKey(const Rect& rect, const LOGFONT& font, bool hasTexts) const
{
    StaticLayer::Key key;
    const Fill fill = Fill::Of(*this);
    const Pen pen = GetPen();
    key.Add(rect.Width(), rect.Height(), hasTexts, GetFillMode(), m_currentColors.back.value,
            m_currentColors.fill.value, m_currentColors.fore.value, fill.IsGradient());
    key.Add(pen.color.value, pen.width, static_cast<int>(pen.style), m_showRowHead, GetRowNum(),
            GetVariableCount());
    key.Add(QByteArrayView(reinterpret_cast<const char*>(&font), sizeof font));
    for (const CColPro& column : m_columns)
        key.Add(column.caption);
    for (int row = 0; row + 1 < GetRowNum(); ++row)
        key.Add(GetRowCaption(row));
    return key;
}

void CDrawReport::DrawGround(Painter& painter, const Rect& rect, const LOGFONT& font, bool hasTexts) const
{
    const int firstColumn = m_showRowHead ? 1 : 0;
    const Cells cells{rect, std::max(1, firstColumn + GetVariableCount()), GetRowNum()};
    painter.SetBkMode(BkMode::Transparent);
    painter.SetPen(GetPen());
    if (const Fill fill = Fill::Of(*this); fill.IsGradient())
        PaintGradient(painter, cells.rect, fill);
    else
        PaintFilledRect(painter, cells.rect, fill);
    DrawGrid(painter, cells);
    if (!hasTexts)
        return;

    painter.SetFont(font);
    const int textHeight = painter.GetTextExtent(QStringLiteral("0")).height();
    painter.SetTextColor(m_currentColors.fore);
    painter.SetTextAlign(Qt::AlignRight | Qt::AlignTop);
    for (int column = 0; column < GetVariableCount(); ++column)
        painter.TextOut(cells.X(firstColumn + column + 1) - kTextInset, cells.TextTop(0, textHeight),
                        m_columns[column].caption);
    painter.SetTextAlign(Qt::AlignLeft | Qt::AlignTop);
    for (int row = 1; m_showRowHead && row < cells.rows; ++row)
        painter.TextOut(cells.X(0) + kTextInset, cells.TextTop(row, textHeight), GetRowCaption(row - 1));
}

const KindRegistration kRegistration{KindRow<CDrawReport>()};

}  // namespace vexo
