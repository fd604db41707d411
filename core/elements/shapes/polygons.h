#pragma once

#include "core/diagram/multi_line.h"

namespace vexo {

/// A closed, filled polygon, and the base of all plant graphics that are placed point by point.
class CDrawPoly : public Element<CDrawPoly, CDiagramMultiLine>
{
public:
    static constexpr KindInfo kInfo{1020, "CDrawPoly", "Poly", "Poly", "Poly"};

    CDrawPoly();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    /// The box of the points with room for the pen, so that a straight run can be clicked.
    Rect GetRect() const override;

    using CDiagramMultiLine::GetHandle;
    int GetHandleCount() const { return static_cast<int>(GetPoints().size()); }
    QPoint GetHandle(int index) const;
    virtual void MoveHandleTo(int index, QPoint point);

protected:
    int GetPointTolerance() const override { return 0; }
    /// The line width at the present zoom, for kinds whose line is a body with a thickness.
    int GetThickness() const;
    /// An open polyline with round joins, whose dashes grow with its width.
    static void DrawLines(Painter& painter, const Pen& pen, std::span<const QPoint> points);

private:
    FlagBlock<100> m_polygonFlags{kFlagFill};
    uint16_t m_reserved = 0;
};

/// An open polyline.
class CDrawMLine : public Element<CDrawMLine, CDrawPoly>
{
public:
    static constexpr KindInfo kInfo{1019, "CDrawMLine", "MLine", "MLine", "MLine"};

    CDrawMLine();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    /// One that is all but straight is solid, as nothing fits beneath it.
    bool IsHollow() const override;
    bool IsHaveColor() const override { return false; }

private:
    FlagBlock<100> m_polylineFlags{kFlagFill};
};

}  // namespace vexo
