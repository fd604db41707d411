#pragma once

#include "core/diagram/element.h"

namespace vexo {

/// Copies of several elements that are moved, stretched and stored as one.
class CDiagramComposite : public Element<CDiagramComposite, CDiagramEntity>
{
public:
    static constexpr KindInfo kInfo{1032, "CDiagramComposite", "Composite", "Composite", "Composite"};

    const EntityList& GetElementObjs() const { return m_children.list; }
    /// Replaces the children by clones of `elements`, and takes the rectangle around them.
    void SetDrawObj(std::span<CDiagramEntity* const> elements);
    /// Clones of the children, still marked as members.
    EntityList GetDrawObj() const;

    void Serialize(Archive& archive) override;
    QString Export() const override;
    void CopyIdentity(const CDiagramEntity& source) override;
    void SetAppPath(const QString& path) override;
    /// Renames in the children too, which an ungrouping gives back.
    bool RenameVariables(const VariableRenames& renames) override;

    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;

protected:
    void OnRectChanged(const Edges& before) override;
    void OnShownRectChanged() override;

private:
    /// Copying replaces the children by clones.
    struct Children {
        Children& operator=(const Children& source);
        EntityList list;
    };

    void CalcEntityRate(const Edges& whole);

    FlagBlock<100> m_compositeFlags{0};
    Children m_children;
};

}  // namespace vexo
