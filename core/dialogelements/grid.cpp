#include "core/dialogelements/grid.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/std_grfx.h"

namespace vexo {

namespace {

/// Transfers records that the file holds as a list of objects.
template <class Record>
void TransferList(Archive& archive, std::vector<Record>& records)
{
    if (archive.IsStoring()) {
        archive.TransferCount(records.size());
        for (Record& record : records)
            archive.StoreObject(&record);
        return;
    }
    std::vector<std::unique_ptr<Record>> loaded;
    archive.TransferObjects(loaded, NullEntries::Drop);
    records.clear();
    for (const std::unique_ptr<Record>& record : loaded)
        records.push_back(std::move(*record));
}

}  // namespace

void CMyGridCell::Serialize(Archive& archive)
{
    archive.Transfer(flags, column, text, firstColor, secondColor, option);
}

void CMyGridRow::Serialize(Archive& archive)
{
    TransferList(archive, cells);
    archive.Transfer(flags, row);
}

void CDiagramGrid::Serialize(Archive& archive)
{
    // The rows come before the flag block, unlike the fields of any other kind.
    CFlowchartEntity::Serialize(archive);  // NOLINT(bugprone-parent-virtual-call)
    TransferList(archive, m_rows);
    archive.Transfer(m_flags, m_rowCount, m_columnCount, m_gridColor, m_reserved);
}

void CDiagramGrid::Draw(Painter& painter, const Rect& rect)
{
    CStdGrfx::drawframed3dBox(painter, rect);
    if (m_rowCount > 0 && m_columnCount > 0)
        DrawGrid(painter, rect.Normalized());
}

void CDiagramGrid::DrawGrid(Painter& painter, const Rect& rect) const
{
    const int columnWidth = rect.Width() / m_columnCount;
    const int headerHeight = Truncate(rect.Height() / (m_rowCount + 1.0)) / 2;
    const int rowHeight = (rect.Height() - headerHeight) / m_rowCount;

    // With more lines than pixels, all of them fall on the first.
    painter.SetPen({m_gridColor});
    for (int i = 0; i <= std::min(m_rowCount, rect.Height()); ++i) {
        const int y = rect.top + headerHeight + i * rowHeight;
        painter.Line({rect.left, y}, {rect.right, y});
    }
    for (int i = 1; i <= std::min(m_columnCount, rect.Width()); ++i) {
        const int x = rect.left + i * columnWidth;
        painter.Line({x, rect.top}, {x, rect.bottom});
    }

    const Rect header{rect.left + 1, rect.top + 1, rect.right - 1, rect.top + headerHeight};
    if (!header.IsEmpty())
        painter.FillSolidRect(header, classic::kButtonShadow);
}

bool CDiagramGrid::HasPlace(int row, int column) const
{
    return row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount;
}

const CMyGridCell* CDiagramGrid::GetCell(int row, int column) const
{
    const auto line = std::ranges::find(m_rows, row, &CMyGridRow::row);
    if (!HasPlace(row, column) || line == m_rows.end())
        return nullptr;
    const auto cell = std::ranges::find(line->cells, column, &CMyGridCell::column);
    return cell == line->cells.end() ? nullptr : &*cell;
}

bool CDiagramGrid::SetCell(int row, int column, CMyGridCell cell)
{
    if (!HasPlace(row, column))
        return false;

    auto line = std::ranges::find(m_rows, row, &CMyGridRow::row);
    if (line == m_rows.end()) {
        line = m_rows.emplace(line);
        line->row = row;
    }
    auto place = std::ranges::find(line->cells, column, &CMyGridCell::column);
    if (place == line->cells.end())
        place = line->cells.emplace(place);
    *place = std::move(cell);
    place->column = column;
    return true;
}

QString CDiagramGrid::GetItemText(int row, int column) const
{
    const CMyGridCell* cell = GetCell(row, column);
    return cell ? cell->text : QString();
}

bool CDiagramGrid::SetItemText(int row, int column, const QString& text)
{
    const CMyGridCell* existing = GetCell(row, column);
    if (!existing)
        return false;
    CMyGridCell cell = *existing;
    cell.text = text;
    return SetCell(row, column, std::move(cell));
}

void CDiagramGrid::DeleteAllItems()
{
    m_rows.clear();
    m_rowCount = 0;
    m_columnCount = 0;
}

const KindRegistration kRegistration{KindRow<CDiagramGrid>(kWithTextForm)};

}  // namespace vexo
