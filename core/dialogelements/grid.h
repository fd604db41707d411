#pragma once

#include "core/dialogelements/dialog_element.h"

namespace vexo {

/// One cell of a grid. Its colours and option are only carried along.
struct CMyGridCell : Serializable {
    static constexpr std::string_view kClassName = "CMyGridCell";

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    FlagBlock<100> flags{0};
    int32_t column = 0;
    QString text;
    Color firstColor{0xFF000000};
    Color secondColor{0xFF000000};
    int32_t option = 0;
};

/// The cells that have been set in one row of a grid.
struct CMyGridRow : Serializable {
    static constexpr std::string_view kClassName = "CMyGridRow";

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    std::vector<CMyGridCell> cells;
    FlagBlock<100> flags{0};
    int32_t row = 0;
};

/// The skeleton of a table: a header band and lines. It keeps a sparse store of cells, which are not drawn.
class CDiagramGrid : public Element<CDiagramGrid, DialogElement>
{
public:
    static constexpr KindInfo kInfo{508, "CDiagramGrid", "grid", "Grid", "grid"};
    static void AddPartClasses(ClassTable& classes) { classes.Add<CMyGridRow, CMyGridCell>(); }

    CDiagramGrid() { SetAllowActionType(AllowedActions::None); }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_columnCount; }
    /// Null outside the counts, and where no cell has been set.
    const CMyGridCell* GetCell(int row, int column) const;
    /// False outside the counts.
    bool SetCell(int row, int column, CMyGridCell cell);
    QString GetItemText(int row, int column) const;
    /// False, and no cell is made, where none has been set.
    bool SetItemText(int row, int column, const QString& text);
    /// Also sets both counts to 0.
    void DeleteAllItems();

private:
    bool HasPlace(int row, int column) const;
    void DrawGrid(Painter& painter, const Rect& rect) const;

    std::vector<CMyGridRow> m_rows;
    int32_t m_rowCount = 2;
    int32_t m_columnCount = 3;
    Color m_gridColor = kBlack;
    int32_t m_reserved = 0;
};

}  // namespace vexo
