#include "core/diagram/entity.h"

#include "core/device/unique_id.h"
#include "core/diagram/container.h"
#include "core/diagram/element_host.h"
#include "core/diagram/element_kinds.h"

namespace vexo {

namespace {

const LOGFONT& DefaultElementFont()
{
    static const LOGFONT font = [] {
        LOGFONT system{.height = -16,
                       .weight = kNormalWeight,
                       .charSet = 1,
                       .outPrecision = 3,
                       .clipPrecision = 2,
                       .quality = 1,
                       .pitchAndFamily = 0x31};
        system.SetFaceName(u"System");
        return system;
    }();
    return font;
}

/// The end of an extent that starts at `start`, kept within its limits. Whole units decide.
double LimitedEnd(double start, double end, int minimum, int maximum)
{
    const auto length = [&] { return ToCoordinate(end) - ToCoordinate(start); };
    if (minimum != kNoLimit && length() < minimum)
        end = start + minimum;
    if (maximum != kNoLimit && length() > maximum)
        end = start + maximum;
    return end;
}

}  // namespace

CDiagramEntity::CDiagramEntity()
    : m_entityFlags(0)
    , m_type(QStringLiteral("basic"))
    , m_font(DefaultElementFont())
    , m_lineStyle(QStringLiteral("PS_SOLID"))
    , m_identity(Identity{CreateOnlyOneID()})
{}

CDiagramEntity::~CDiagramEntity() = default;

void CDiagramEntity::ApplyKindInfo(const KindInfo& info)
{
    m_graphId = info.graphId;
    m_type = info.type;
    if (info.title)
        m_title = info.title;
    if (info.name)
        m_name = info.name;
}

std::weak_ptr<CDiagramEntity> CDiagramEntity::GetHandle()
{
    if (!*m_handle)
        m_handle->reset(this, [](CDiagramEntity*) {});
    return *m_handle;
}

std::unique_ptr<CDiagramEntity> CDiagramEntity::CreateSameKind() const
{
    return std::make_unique<CDiagramEntity>();
}

void CDiagramEntity::AssignFrom(const CDiagramEntity& source)
{
    *this = source;
}

std::unique_ptr<CDiagramEntity> CDiagramEntity::Clone() const
{
    std::unique_ptr<CDiagramEntity> clone = CreateSameKind();
    clone->Copy(*this);
    return clone;
}

void CDiagramEntity::Copy(const CDiagramEntity& source)
{
    if (&source == this)
        return;
    AssignFrom(source);
    AfterCopy();
}

void CDiagramEntity::CopyIdentity(const CDiagramEntity& source)
{
    *m_identity = *source.m_identity;
}

void CDiagramEntity::Clear()
{
    SetConstraints({1, 1}, kNoSizeLimit);
    SetRect(Edges{});
    m_markerSize = {8, 8};
    m_selected = false;
    m_name.clear();
    *m_temporary = false;
    ResetRunState();
}

ElementHost* CDiagramEntity::GetContainerView() const
{
    return GetParent() ? GetParent()->GetContainerView() : nullptr;
}

QWidget* CDiagramEntity::GetParent2() const
{
    const ElementHost* view = GetContainerView();
    return view ? view->GetOwnerWindow() : nullptr;
}

void CDiagramEntity::Invalidate() const
{
    if (ElementHost* view = GetContainerView())
        view->FlashEntityRect(*this);
}

void CDiagramEntity::Select(bool selected)
{
    m_selected = selected;
    if (selected && GetGroup() != 0 && GetParent())
        GetParent()->SelectGroup(GetGroup());
}

void CDiagramEntity::SetConstraints(QSize minimum, QSize maximum)
{
    m_minimumSize = minimum;
    m_maximumSize = maximum;
}

Edges CDiagramEntity::Limited(Edges edges) const
{
    edges.right = LimitedEnd(edges.left, edges.right, m_minimumSize.width(), m_maximumSize.width());
    edges.bottom = LimitedEnd(edges.top, edges.bottom, m_minimumSize.height(), m_maximumSize.height());
    return edges;
}

void CDiagramEntity::SetRect(const Edges& edges)
{
    m_run->previousRect = GetRect();
    const Edges before = std::exchange(m_edges, Limited(edges));
    OnRectChanged(before);
    OnShownRectChanged();
}

void CDiagramEntity::SetRect(const Rect& rect)
{
    SetRect(Edges::From(IsDirected() ? rect : rect.Normalized()));
}

bool CDiagramEntity::SetDynamicRect(const std::optional<Edges>& edges)
{
    const Edges wanted = edges ? Limited(*edges) : m_edges;
    const bool moves = wanted != GetEdges();
    if (moves)
        m_run->previousRect = GetRect();
    m_run->dynamicEdges = edges ? std::optional(wanted) : std::nullopt;
    if (moves)
        OnShownRectChanged();
    return moves;
}

void CDiagramEntity::OnRectChanged(const Edges&) {}

void CDiagramEntity::RePosition(const Rect&, const Rect&, double) {}

HitCode CDiagramEntity::GetHitCodeIn(QPoint point, const Rect& rect) const
{
    return HitBox(point, rect, m_markerSize);
}

bool CDiagramEntity::BodyInRect(const Rect& rect) const
{
    return GetRect().Normalized().Intersects(rect.Normalized());
}

HitCode CDiagramEntity::GetCursor(HitCode code) const
{
    return m_identity->onlyShow ? HitCode::None : code;
}

Rect CDiagramEntity::GetSelectionMarkerRect(HitCode code, const Rect& rect) const
{
    return MarkerRect(code, rect, m_markerSize);
}

void CDiagramEntity::AddPoint(QPoint) {}

void CDiagramEntity::SetEndPoint(std::optional<QPoint>) {}

void CDiagramEntity::SetColor(Color fore, Color back, Color fill, Color line)
{
    m_designColors = {fore, back, fill, line};
    m_currentColors = m_designColors;
}

void CDiagramEntity::SetOneColor(Color ElementColors::*which, Color color)
{
    ElementColors colors = GetColor();
    colors.*which = color;
    SetColor(colors.fore, colors.back, colors.fill, colors.line);
}

const KindRegistration kRegistration{KindRow<CDiagramEntity>()};

}  // namespace vexo
