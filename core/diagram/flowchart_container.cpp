#include "core/diagram/flowchart_container.h"

#include "core/diagram/flowchart_entity.h"

#include <cmath>

namespace vexo {

namespace {

constexpr LinkSide kSidesInOrder[] = {kLeftSide, kRightSide, kTopSide, kBottomSide, kLineStart, kLineEnd};

/// How far `offset` leads out of a box through `side`.
int Outwards(LinkSide side, QPoint offset)
{
    const int along = side & (kLeftSide | kRightSide) ? offset.x() : offset.y();
    return side & (kLeftSide | kTopSide) ? -along : along;
}

/// The sides of `to` that a link from `fromSide` may reach, in the order in which they are tried.
std::vector<LinkSide> CandidateSides(LinkSide fromSide, const CFlowchartEntity& to)
{
    std::vector<LinkSide> sides;
    if (fromSide & kLineEnds)
        sides = {kLineStart, kLineEnd, kLeftSide, kRightSide, kTopSide, kBottomSide};
    else if ((to.AllowLink() & kLineEnds) == kLineEnds)
        sides = {kLineStart, kLineEnd};
    else
        sides = {CFlowchartLink::ReverseLink(fromSide)};
    std::erase_if(sides, [&](LinkSide side) { return !(to.AllowLink() & side); });
    return sides;
}

bool FaceEachOther(LinkSide fromSide, LinkSide toSide, QPoint offset)
{
    if (fromSide & kBoxSides)
        return Outwards(fromSide, offset) > 0;
    return (toSide & kLineEnds) || Outwards(toSide, -offset) >= 0;
}

std::optional<CFlowchartLink> FindClosestLink(const CFlowchartEntity& from, const CFlowchartEntity& to)
{
    std::optional<CFlowchartLink> closest;
    double best = std::numeric_limits<double>::max();
    for (const LinkSide fromSide : kSidesInOrder) {
        if (!(from.AllowLink() & fromSide))
            continue;
        const bool winsTies = fromSide & (kLeftSide | kRightSide | kBottomSide);
        for (const LinkSide toSide : CandidateSides(fromSide, to)) {
            const QPoint offset = to.GetLinkPosition(toSide) - from.GetLinkPosition(fromSide);
            const double distance = std::hypot(offset.x(), offset.y());
            if ((distance < best || (winsTies && distance == best)) &&
                FaceEachOther(fromSide, toSide, offset)) {
                best = distance;
                closest = {fromSide, toSide, {}, from.GetName(), to.GetName()};
            }
        }
    }
    return closest;
}

/// The part of `offset` that lies across the link.
QPoint AcrossLink(const CFlowchartLink& link, QPoint offset)
{
    const LinkSide side = link.fromSide & kBoxSides ? link.fromSide : link.toSide;
    if (side & (kLeftSide | kRightSide))
        return {0, offset.y()};
    return side & (kTopSide | kBottomSide) ? QPoint(offset.x(), 0) : QPoint();
}

}  // namespace

CFlowchartEntityContainer::CFlowchartEntityContainer()
    : CDiagramEntityContainer(nullptr, std::make_unique<CFlowchartClipboardHandler>())
{}

void CFlowchartEntityContainer::Serialize(Archive& archive)
{
    int32_t marker = 1;
    archive.Transfer(marker);
    if (archive.IsLoading())
        m_links.clear();
    CDiagramEntityContainer::Serialize(archive);
}

CUndoItem CFlowchartEntityContainer::Capture() const
{
    CUndoItem state = CDiagramEntityContainer::Capture();
    state.links = m_links;
    return state;
}

bool CFlowchartEntityContainer::DiffersFrom(const CUndoItem& state) const
{
    return m_links != state.links || CDiagramEntityContainer::DiffersFrom(state);
}

void CFlowchartEntityContainer::Restore(CUndoItem state)
{
    m_links = state.links;
    CDiagramEntityContainer::Restore(std::move(state));
}

void CFlowchartEntityContainer::OnRemoving(const CDiagramEntity& element)
{
    const QString& name = element.GetName();
    std::erase_if(m_links, [&](const CFlowchartLink& link) { return link.from == name || link.to == name; });
}

CFlowchartEntity* CFlowchartEntityContainer::GetNamedObject(const QString& name) const
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (GetAt(i)->GetName() == name)
            return dynamic_cast<CFlowchartEntity*>(GetAt(i));
    }
    return nullptr;
}

bool CFlowchartEntityContainer::CreateLink(const CFlowchartEntity& from, const CFlowchartEntity& to,
                                           const QString& title)
{
    std::optional<CFlowchartLink> link = FindClosestLink(from, to);
    if (!link)
        return false;
    link->title = title;
    AddLink(*link);
    return true;
}

bool CFlowchartEntityContainer::HasLinks(const CFlowchartEntity& from, const CFlowchartEntity& to) const
{
    const std::optional<CFlowchartLink> wanted = FindClosestLink(from, to);
    if (!wanted)
        return false;

    const auto leaves = [&](const CFlowchartLink& link) {
        return link.from == wanted->from && link.fromSide == wanted->fromSide;
    };
    const auto arrives = [&](const CFlowchartLink& link) {
        return link.to == wanted->to && link.toSide == wanted->toSide;
    };
    const bool betweenBoxes = (wanted->fromSide & kBoxSides) && (wanted->toSide & kBoxSides);
    return std::ranges::any_of(m_links, [&](const CFlowchartLink& link) {
        if (betweenBoxes)
            return leaves(link) || arrives(link);
        return (leaves(link) && arrives(link)) || (leaves(link.Reversed()) && arrives(link.Reversed()));
    });
}

CFlowchartLink* CFlowchartEntityContainer::FindLink(const CDiagramEntity* a, const CDiagramEntity* b)
{
    if (!a || !b)
        return nullptr;
    for (CFlowchartLink& link : m_links) {
        if ((link.from == a->GetName() && link.to == b->GetName()) ||
            (link.from == b->GetName() && link.to == a->GetName()))
            return &link;
    }
    return nullptr;
}

CFlowchartLink* CFlowchartEntityContainer::FindLinkBetween(Pair pair)
{
    return FindLink(pair.first, pair.second);
}

void CFlowchartEntityContainer::DeleteLink(const CFlowchartLink* link)
{
    const auto found =
        std::ranges::find_if(m_links, [=](const CFlowchartLink& held) { return &held == link; });
    if (found != m_links.end())
        m_links.erase(found);
}

CFlowchartEntityContainer::Pair CFlowchartEntityContainer::GetSelectedPair() const
{
    std::vector<CFlowchartEntity*> linkable;
    for (CDiagramEntity* element : GetSelection()) {
        if (auto* candidate = dynamic_cast<CFlowchartEntity*>(element))
            linkable.push_back(candidate);
    }
    return linkable.size() == 2 ? Pair(linkable[0], linkable[1]) : Pair();
}

CFlowchartEntityContainer::Pair CFlowchartEntityContainer::GetLinkedPair()
{
    const Pair pair = GetSelectedPair();
    const CFlowchartLink* link = FindLinkBetween(pair);
    if (!link)
        return {};
    return link->from == pair.first->GetName() ? pair : Pair(pair.second, pair.first);
}

bool CFlowchartEntityContainer::CanLink() const
{
    const auto [primary, secondary] = GetSelectedPair();
    return primary && !HasLinks(*primary, *secondary);
}

void CFlowchartEntityContainer::StraightenLinks(const CFlowchartEntity& element,
                                                std::vector<const CFlowchartEntity*>& settled)
{
    settled.push_back(&element);
    for (const CFlowchartLink& stored : m_links) {
        const CFlowchartLink link = stored.from == element.GetName() ? stored : stored.Reversed();
        CFlowchartEntity* other = link.from == element.GetName() ? GetNamedObject(link.to) : nullptr;
        if (!other || std::ranges::find(settled, other) != settled.end())
            continue;

        const QPoint shift =
            AcrossLink(link, element.GetLinkPosition(link.fromSide) - other->GetLinkPosition(link.toSide));
        if (!shift.isNull()) {
            other->MoveRect(shift.x(), shift.y());
            StraightenLinks(*other, settled);
        }
    }
}

void CFlowchartEntityContainer::AdjustLinkedObjects(const CFlowchartEntity& element)
{
    std::vector<const CFlowchartEntity*> settled;
    StraightenLinks(element, settled);
}

void CFlowchartEntityContainer::ModifyLinkedPositions()
{
    if (m_links.empty())
        return;
    std::vector<const CFlowchartEntity*> settled;
    for (const CDiagramEntity* element : GetSelection()) {
        if (const auto* linkable = dynamic_cast<const CFlowchartEntity*>(element))
            StraightenLinks(*linkable, settled);
    }
}

}  // namespace vexo
