#pragma once

#include "core/diagram/container.h"

namespace vexo {

class CFlowchartEntity;

/// The container of every screen: elements, and the links between them. Links are not stored in the archive.
class CFlowchartEntityContainer : public CDiagramEntityContainer
{
public:
    CFlowchartEntityContainer();

    void Serialize(Archive& archive) override;
    CUndoItem Capture() const override;
    bool DiffersFrom(const CUndoItem& state) const override;

    /// The topmost element of that name, if it can be linked.
    CFlowchartEntity* GetNamedObject(const QString& name) const;

    const std::vector<CFlowchartLink>& GetLinkArray() const { return m_links; }
    /// Joins the closest sides that face each other; false when there are none.
    bool CreateLink(const CFlowchartEntity& from, const CFlowchartEntity& to, const QString& title = {});
    /// Whether the sides that `CreateLink` would join are taken.
    bool HasLinks(const CFlowchartEntity& from, const CFlowchartEntity& to) const;
    /// The first link between the two, in either direction. The pointer lasts until the links change.
    CFlowchartLink* FindLink(const CDiagramEntity* a, const CDiagramEntity* b);
    void AddLink(const CFlowchartLink& link) { m_links.push_back(link); }
    void DeleteLink(const CFlowchartLink* link);

    /// The lower and the upper one when exactly two linkable elements are selected, else null.
    CFlowchartEntity* GetPrimarySelected() const { return GetSelectedPair().first; }
    CFlowchartEntity* GetSecondarySelected() const { return GetSelectedPair().second; }
    CFlowchartLink* GetSelectedLink() { return FindLinkBetween(GetSelectedPair()); }
    /// The one of the two that their link leaves, and the one that it reaches; null without a link.
    CFlowchartEntity* GetPrimaryLink() { return GetLinkedPair().first; }
    CFlowchartEntity* GetSecondaryLink() { return GetLinkedPair().second; }
    bool IsLinked() { return GetSelectedLink() != nullptr; }
    bool CanLink() const;

    /// Shifts whatever is linked to `element`, and so on from there, so that the links run straight.
    void AdjustLinkedObjects(const CFlowchartEntity& element);
    /// The same for all selected elements.
    void ModifyLinkedPositions();

protected:
    void Restore(CUndoItem state) override;
    void OnRemoving(const CDiagramEntity& element) override;

private:
    using Pair = std::pair<CFlowchartEntity*, CFlowchartEntity*>;

    Pair GetSelectedPair() const;
    Pair GetLinkedPair();
    CFlowchartLink* FindLinkBetween(Pair pair);
    void StraightenLinks(const CFlowchartEntity& element, std::vector<const CFlowchartEntity*>& settled);

    std::vector<CFlowchartLink> m_links;
};

}  // namespace vexo
