#pragma once

#include "core/diagram/line.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// A smooth line along the diagonal of its rectangle, which may run in any direction.
class CDrawLine : public Element<CDrawLine, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1010, "CDrawLine", "Line", "Line", "Line"};

    CDrawLine();

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsDirected() const override { return true; }
};

/// A level or upright line through the middle of its rectangle, along the longer side.
class CDrawTLine : public Element<CDrawTLine, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1000, "CDrawTLine", "TLine", "TLine", "TLine"};

    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return GetFillMode() <= 0; }
    bool IsHaveColor() const override { return true; }
};

/// A line between two handles, whose width follows the zoom, with an optional arrow head at its end.
class CDrawLineEx : public Element<CDrawLineEx, CDiagramLine>
{
public:
    static constexpr KindInfo kInfo{1044, "CDrawLineEx", "Line", "LINE", ""};

    CDrawLineEx();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    HitCode GetHitCode(QPoint point) const override;
    HitCode GetHitCodeIn(QPoint point, const Rect& rect) const override;
    bool IsHollow() const override { return false; }
    bool IsHaveColor() const override { return false; }

    bool GetArrow() const { return m_arrow; }
    void SetArrow(bool arrow) { m_arrow = arrow; }

private:
    HitCode HitWithin(QPoint point, const Rect& line, int reach) const;

    FlagBlock<100> m_flags{kFlagFill};
    bool m_arrow = false;
};

/// A table of equal cells. What the division leaves over at the right and the bottom stays empty.
class CDrawGrid : public Element<CDrawGrid, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1013, "CDrawGrid", "Grid", "Grid", "Grid"};

    CDrawGrid();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return true; }

    int GetRows() const { return m_rows; }
    void SetRows(int rows) { m_rows = rows; }
    int GetColumns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = columns; }
    void SetRowCol(int rows, int columns);

private:
    int32_t m_rows = 5;
    int32_t m_columns = 3;
};

}  // namespace vexo
