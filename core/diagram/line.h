#pragma once

#include "core/diagram/element.h"

namespace vexo {

/// Makes an element of `Base` behave as a line from its top-left to its bottom-right corner.
template <class Base>
class LineGeometry : public Base
{
public:
    bool IsDirected() const override { return true; }
    HitCode GetHitCode(QPoint point) const override
    {
        return HitLine(point, this->GetRect(), this->GetMarkerSize());
    }
    HitCode GetHitCodeIn(QPoint point, const Rect& rect) const override
    {
        return HitLine(point, this->GetEdges().Orient(rect), this->GetMarkerSize());
    }
    bool BodyInRect(const Rect& rect) const override { return LineTouches(this->GetRect(), rect); }
    HitCode GetCursor(HitCode code) const override
    {
        const bool onLine = code == HitCode::Body || code == kEnds[0] || code == kEnds[1];
        return onLine ? HitCode::Body : HitCode::None;
    }

protected:
    static constexpr std::array kEnds{HitCode::TopLeft, HitCode::BottomRight};

    LineGeometry() { this->SetMinimumSize(kNoSizeLimit); }
};

/// A straight line.
class CDiagramLine : public Element<CDiagramLine, LineGeometry<CDiagramEntity>>
{
public:
    static constexpr KindInfo kInfo{100, "CDiagramLine", "line"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveTitle() const override { return false; }

protected:
    void DrawSelectionMarkers(Painter& painter, const Rect& rect) const override;

private:
    FlagBlock<100> m_lineFlags{0};
};

}  // namespace vexo
