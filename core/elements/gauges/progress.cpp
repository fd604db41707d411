#include "core/elements/gauges/progress.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"
#include "core/platform/value_text.h"

namespace vexo {

namespace {

constexpr int kBlockLength = 10;
constexpr int kBlockGap = 2;
constexpr QStringView kDefaultFace = u"MS Sans Serif";

/// Indexed by the direction. A bar that grows backwards starts at the right or at the bottom.
constexpr struct {
    Axes axis;
    bool backwards;
} kWays[] = {{{true}, false}, {{true}, true}, {{false}, true}, {{false}, false}};

LOGFONT PercentageFont(LOGFONT font)
{
    if (font.weight < 1)
        font.weight = 200;
    if (font.height >= 0)
        font.height = font.height == 0 ? -14 : -font.height;
    if (font.FaceName().isEmpty() || font.FaceName().startsWith('@'))
        font.SetFaceName(kDefaultFace);
    font.width = 0;
    font.escapement = 0;
    return font;
}

}  // namespace

CDrawProgress::CDrawProgress()
{
    InitColor(&ElementColors::back, kWhite);
    InitColor(&ElementColors::fill, Rgb(0, 200, 0));
    InitColor(&ElementColors::fore, kBlack);

    LOGFONT font = GetLogFont();
    font.height = -10;
    font.width = 0;
    font.weight = 0;
    font.SetFaceName(kDefaultFace);
    SetLogFont(font);
}

void CDrawProgress::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasPercentage, kHasDirection});
    archive.Transfer(m_progressType);
    if (m_flags.Announces(kHasPercentage))
        archive.Transfer(m_decimals, m_showPercentage);
    if (m_flags.Announces(kHasDirection))
        archive.Transfer(m_direction);
}

void CDrawProgress::Draw(Painter& painter, const Rect& area)
{
    const Rect rect = area.Normalized();
    painter.FillSolidRect(rect, m_currentColors.back);
    if (IsKnown(m_direction)) {
        const float rate = GetRuning() ? GetFillRate() : 0.5F;
        DrawBar(painter, rect, rate);
        if (m_showPercentage)
            DrawPercentage(painter, rect, rate);
    }
    painter.FrameRect(rect, m_currentColors.line);
}

void CDrawProgress::DrawBar(Painter& painter, const Rect& rect, float rate) const
{
    const auto& way = kWays[size_t(m_direction)];
    const Rect track = way.axis(rect);
    const int start = way.backwards ? track.bottom : track.top;
    const int sign = way.backwards ? -1 : 1;
    const float reach = static_cast<float>(sign * track.Height()) * rate;
    const int length = std::abs(Truncate(start + double(reach)) - start);

    const auto fill = [&](int from, int to) {
        const Rect part{track.left, start + sign * from, track.right, start + sign * to};
        painter.FillSolidRect(way.axis(part.Normalized()), m_currentColors.fill);
    };
    if (m_progressType == 0)
        return fill(0, length);
    for (int offset = kBlockGap; offset + kBlockLength <= length; offset += kBlockLength + kBlockGap)
        fill(offset, offset + kBlockLength);
}

void CDrawProgress::DrawPercentage(Painter& painter, const Rect& rect, float rate) const
{
    const QString text = FormatValue(m_decimals, rate * 100, true);
    LOGFONT font = PercentageFont(GetLogFont()).Scaled(GetZoom());
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_currentColors.fore);
    painter.SetFont(font);

    const QSize size = painter.GetTextExtent(text);
    const QPoint middle = rect.Center();
    if (!IsUpOrDown(m_direction)) {
        painter.SetTextAlign(Qt::AlignHCenter | Qt::AlignTop);
        painter.TextOut(middle.x(), middle.y() - size.height() / 2 - 1, text);
        return;
    }
    font.escapement = 900;
    painter.SetFont(font);
    painter.SetTextAlign(Qt::AlignLeft | Qt::AlignTop);
    painter.TextOut(middle.x() - size.height(), middle.y() + size.width() / 4, text);
}

const KindRegistration kRegistration{KindRow<CDrawProgress>()};

}  // namespace vexo
