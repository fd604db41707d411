#pragma once

#include "core/diagram/line.h"

namespace vexo {

/// An open polyline, placed point by point. The points move with the rectangle; in a composite they also
/// stretch with it.
class CDiagramMultiLine : public Element<CDiagramMultiLine, LineGeometry<CDiagramEntity>>
{
public:
    static constexpr KindInfo kInfo{101, "CDiagramMultiLine", "line"};
    static constexpr int kMaxPoints = 100;

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;

    bool IsDirected() const override { return false; }
    bool IsHollow() const override { return true; }
    bool IsHaveTitle() const override { return false; }
    HitCode GetHitCodeIn(QPoint point, const Rect& rect) const override;
    void SetComposeFlag(bool member) override;
    void RePosition(const Rect& from, const Rect& to, double factor) override;

    bool IsCreateEndWhenLButtonUp() const override { return false; }
    /// Ignores a point that repeats the last one, or all but does, and any beyond the hundredth.
    void AddPoint(QPoint point) override;
    void SetEndPoint(std::optional<QPoint> point) override { *m_endPoint = point; }

    /// As stored, in unzoomed coordinates.
    std::span<const QPoint> GetPoints() const { return {m_points.data(), size_t(m_pointCount)}; }
    /// Where the points are shown, unzoomed: stretched in a composite, and moved by a formula.
    std::vector<QPoint> GetShownPoints() const { return PointsIn(GetEdges().AtZoom(1), 1); }

protected:
    /// The points to paint for the `rect` that `Draw` got, followed by the loose end while there is one.
    std::vector<QPoint> MapPoints(const Rect& rect) const;
    /// The box around `points`; all zero for none.
    static Rect BoundsOf(std::span<const QPoint> points);

    /// How near to the last point, in both directions, a new one is ignored.
    virtual int GetPointTolerance() const { return 2; }
    void SetPoint(int index, QPoint point);
    /// Transfers the first `count` points, which on loading become the points in use.
    void TransferPoints(Archive& archive, int count);

    void OnRectChanged(const Edges& before) override;
    void DrawSelectionMarkers(Painter& painter, const Rect& rect) const override;

private:
    std::span<QPoint> UsedPoints() { return {m_points.data(), size_t(m_pointCount)}; }
    std::vector<QPoint> PointsIn(const Rect& rect, double zoom) const;
    void RecalcBounds();

    FlagBlock<100> m_multiLineFlags{kFlagFill};
    int m_pointCount = 0;
    std::array<QPoint, kMaxPoints> m_points{};
    Uncopied<std::optional<QPoint>> m_endPoint;
};

}  // namespace vexo
