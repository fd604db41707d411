#include "core/diagram/composite.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/text_form.h"

namespace vexo {

namespace {

Edges PlaceByRates(const Edges& rates, const Edges& whole)
{
    // Rounding errors must not carry an edge just below a whole unit, where it would be truncated.
    const auto at = [](double start, double length, double rate) {
        return std::round((start + length * rate) * 1e6) / 1e6;
    };
    return {at(whole.left, whole.Width(), rates.left), at(whole.top, whole.Height(), rates.top),
            at(whole.left, whole.Width(), rates.right), at(whole.top, whole.Height(), rates.bottom)};
}

EntityList CloneAll(const EntityList& elements)
{
    EntityList clones;
    for (const auto& element : elements)
        clones.push_back(element->Clone());
    return clones;
}

}  // namespace

CDiagramComposite::Children& CDiagramComposite::Children::operator=(const Children& source)
{
    list = CloneAll(source.list);
    return *this;
}

void CDiagramComposite::SetDrawObj(std::span<CDiagramEntity* const> elements)
{
    EntityList children;
    std::optional<Edges> whole;
    for (const CDiagramEntity* element : elements) {
        CDiagramEntity& child = *children.emplace_back(element->Clone());
        const Edges box = Edges::From(child.GetRect().Normalized());
        whole = box.United(whole.value_or(box));
        child.SelectAlone(false);
        child.SetComposeFlag(true);
    }
    m_children.list = std::move(children);
    CalcEntityRate(whole.value_or(Edges{}));
    SetRect(whole.value_or(Edges{}));
}

EntityList CDiagramComposite::GetDrawObj() const
{
    return CloneAll(m_children.list);
}

void CDiagramComposite::CalcEntityRate(const Edges& whole)
{
    const double width = whole.Width() != 0 ? whole.Width() : 1;
    const double height = whole.Height() != 0 ? whole.Height() : 1;
    for (const auto& child : m_children.list) {
        const Edges inside = child->GetStoredEdges().Translated(-whole.left, -whole.top);
        child->SetCompositeRates(
            {inside.left / width, inside.top / height, inside.right / width, inside.bottom / height});
    }
}

void CDiagramComposite::OnRectChanged(const Edges&)
{
    for (const auto& child : m_children.list)
        child->SetRect(PlaceByRates(child->GetCompositeRates(), GetStoredEdges()));
}

void CDiagramComposite::OnShownRectChanged()
{
    const bool displaced = GetEdges() != GetStoredEdges();
    for (const auto& child : m_children.list) {
        const Edges shown = PlaceByRates(child->GetCompositeRates(), GetEdges());
        child->SetDynamicRect(displaced ? std::optional(shown) : std::nullopt);
    }
}

void CDiagramComposite::Serialize(Archive& archive)
{
    // The children's own rectangles rule. Storing what loading will work out keeps the bytes stable.
    if (archive.IsStoring())
        CalcEntityRate(GetStoredEdges());

    CDiagramEntity::Serialize(archive);
    archive.Transfer(m_compositeFlags);
    archive.TransferObjects(m_children.list);

    if (archive.IsLoading()) {
        CalcEntityRate(GetStoredEdges());
        for (const auto& child : m_children.list)
            child->SelectAlone(false);
    }
}

QString CDiagramComposite::Export() const
{
    return HtmlButton(GetRect(), GetName(), GetTitle());
}

void CDiagramComposite::CopyIdentity(const CDiagramEntity& source)
{
    CDiagramEntity::CopyIdentity(source);
    const auto* composite = dynamic_cast<const CDiagramComposite*>(&source);
    if (!composite || composite->m_children.list.size() != m_children.list.size())
        return;
    for (size_t i = 0; i < m_children.list.size(); ++i)
        m_children.list[i]->CopyIdentity(*composite->m_children.list[i]);
}

void CDiagramComposite::SetAppPath(const QString& path)
{
    CDiagramEntity::SetAppPath(path);
    for (const auto& child : m_children.list)
        child->SetAppPath(path);
}

bool CDiagramComposite::RenameVariables(const VariableRenames& renames)
{
    bool renamed = CDiagramEntity::RenameVariables(renames);
    for (const auto& child : m_children.list)
        renamed = child->RenameVariables(renames) || renamed;
    return renamed;
}

void CDiagramComposite::Draw(Painter& painter, const Rect&)
{
    for (const auto& child : m_children.list)
        child->DrawObject(painter, GetZoom());
}

Rect CDiagramComposite::GetPaintBounds(double zoom) const
{
    Rect bounds = CDiagramEntity::GetPaintBounds(zoom);
    for (const auto& child : m_children.list)
        bounds = bounds.United(child->GetPaintBounds(zoom));
    return bounds;
}

const KindRegistration kRegistration{KindRow<CDiagramComposite>(kWithTextForm)};

}  // namespace vexo
