#include "core/diagram/container.h"

#include "core/diagram/counters.h"
#include "core/diagram/element_host.h"
#include "core/diagram/text_form.h"

#include <QScopeGuard>

namespace vexo {

namespace {

constexpr char kPaperType[] = "paper";

bool IsSamePlace(const std::unique_ptr<CDiagramEntity>& a, const std::unique_ptr<CDiagramEntity>& b)
{
    return a->GetOnlyOneID() == b->GetOnlyOneID() && a->GetStoredEdges() == b->GetStoredEdges() &&
           a->GetGroup() == b->GetGroup();
}

}  // namespace

CDiagramEntityContainer::CDiagramEntityContainer(CDiagramClipboardHandler* clipboard)
    : CDiagramEntityContainer(clipboard, std::make_unique<CDiagramClipboardHandler>())
{}

CDiagramEntityContainer::CDiagramEntityContainer(CDiagramClipboardHandler* shared,
                                                 std::unique_ptr<CDiagramClipboardHandler> own)
    : m_clipboard(shared)
    , m_ownClipboard(std::move(own))
{}

CDiagramEntityContainer::~CDiagramEntityContainer()
{
    if (ElementHost* view = std::exchange(m_view, nullptr))
        view->OnContainerDestroyed();
}

void CDiagramEntityContainer::Serialize(Archive& archive)
{
    int32_t marker = 1;
    archive.Transfer(marker);
    // Elements that were read before an error stay, so they need their parent too.
    const auto adopt = qScopeGuard([this] { AdoptAll(); });
    archive.TransferObjects(m_elements);
}

void CDiagramEntityContainer::AdoptAll()
{
    for (const auto& element : m_elements)
        element->SetParent(this);
}

QString CDiagramEntityContainer::GetString() const
{
    const QStringList fields{QString::number(m_virtualSize.width()), QString::number(m_virtualSize.height())};
    return TextLine{kPaperType, fields}.ToString();
}

bool CDiagramEntityContainer::FromString(const QString& text)
{
    const std::optional<TextLine> line = TextLine::Parse(text);
    if (!line || line->type != kPaperType || line->fields.size() != 2)
        return false;
    SetVirtualSize({ParseInt(line->fields[0]), ParseInt(line->fields[1])});
    return true;
}

QStringList CDiagramEntityContainer::Export() const
{
    QStringList lines;
    for (const auto& element : m_elements)
        lines.append(element->Export());
    return lines;
}

void CDiagramEntityContainer::InitialUpdate()
{
    for (const auto& element : m_elements)
        element->DisplayStart();
}

CDiagramEntity* CDiagramEntityContainer::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_elements[index].get() : nullptr;
}

int CDiagramEntityContainer::Find(const CDiagramEntity* element) const
{
    const auto found = std::ranges::find(m_elements, element, &std::unique_ptr<CDiagramEntity>::get);
    return found == m_elements.end() ? -1 : static_cast<int>(found - m_elements.begin());
}

CDiagramEntity* CDiagramEntityContainer::Add(std::unique_ptr<CDiagramEntity> element)
{
    if (!element)
        return nullptr;
    element->SetParent(this);
    m_modified = true;
    return m_elements.emplace_back(std::move(element)).get();
}

void CDiagramEntityContainer::OnRemoving(const CDiagramEntity&) {}

void CDiagramEntityContainer::RemoveIf(const std::function<bool(const CDiagramEntity&)>& isVictim)
{
    // The victims go only once the list is whole again: one that owns a window may cause a repaint.
    EntityList victims;
    for (auto& element : m_elements) {
        if (isVictim(*element)) {
            OnRemoving(*element);
            victims.push_back(std::move(element));
        }
    }
    std::erase(m_elements, nullptr);
    m_modified |= !victims.empty();
}

void CDiagramEntityContainer::Remove(const CDiagramEntity* element)
{
    RemoveIf([=](const CDiagramEntity& candidate) { return &candidate == element; });
}

void CDiagramEntityContainer::RemoveAllSelected()
{
    RemoveIf(&CDiagramEntity::IsSelected);
}

void CDiagramEntityContainer::RemoveAll()
{
    RemoveIf([](const CDiagramEntity&) { return true; });
}

void CDiagramEntityContainer::Clear()
{
    RemoveAll();
    ClearUndo();
    m_modified = false;
}

void CDiagramEntityContainer::Duplicate(const CDiagramEntity* element)
{
    if (IsEntityValid(element))
        Add(CloneForPlacing(*element))->MoveRect(kCopyOffset, kCopyOffset);
}

void CDiagramEntityContainer::MoveInOrder(int from, int to)
{
    if (from == to || !GetAt(from) || !GetAt(to))
        return;
    std::unique_ptr<CDiagramEntity> element = std::move(m_elements[from]);
    m_elements.erase(m_elements.begin() + from);
    m_elements.insert(m_elements.begin() + to, std::move(element));
    m_modified = true;
}

void CDiagramEntityContainer::Up(const CDiagramEntity* element)
{
    const int index = Find(element);
    MoveInOrder(index, index + 1);
}

void CDiagramEntityContainer::Down(const CDiagramEntity* element)
{
    const int index = Find(element);
    MoveInOrder(index, index - 1);
}

void CDiagramEntityContainer::Front(const CDiagramEntity* element)
{
    MoveInOrder(Find(element), GetSize() - 1);
}

void CDiagramEntityContainer::Bottom(const CDiagramEntity* element)
{
    MoveInOrder(Find(element), 0);
}

Rect CDiagramEntityContainer::GetBounds() const
{
    if (m_elements.empty())
        return {};
    Edges bounds = m_elements.front()->GetEdges().Normalized();
    for (const auto& element : m_elements)
        bounds = bounds.United(element->GetEdges().Normalized());
    return bounds.AtZoom(1);
}

std::vector<CDiagramEntity*> CDiagramEntityContainer::GetSelection() const
{
    std::vector<CDiagramEntity*> selection;
    for (const auto& element : m_elements) {
        if (element->IsSelected())
            selection.push_back(element.get());
    }
    return selection;
}

int CDiagramEntityContainer::GetSelectCount() const
{
    return static_cast<int>(std::ranges::count_if(m_elements, &CDiagramEntity::IsSelected));
}

void CDiagramEntityContainer::SelectAll()
{
    for (const auto& element : m_elements)
        element->SelectAlone(true);
}

void CDiagramEntityContainer::UnselectAll()
{
    for (const auto& element : m_elements)
        element->SelectAlone(false);
}

void CDiagramEntityContainer::SelectGroup(int group)
{
    for (const auto& element : m_elements) {
        if (element->GetGroup() == group)
            element->SelectAlone(true);
    }
}

void CDiagramEntityContainer::SetGroupOfSelection(int group)
{
    for (CDiagramEntity* element : GetSelection()) {
        m_modified |= element->GetGroup() != group;
        element->SetGroup(group);
    }
}

void CDiagramEntityContainer::Group()
{
    SetGroupOfSelection(NextGroupNumber());
}

void CDiagramEntityContainer::Ungroup()
{
    SetGroupOfSelection(0);
}

CUndoItem CDiagramEntityContainer::Capture() const
{
    CUndoItem state{.virtualSize = m_virtualSize};
    state.elements.reserve(m_elements.size());
    for (const auto& element : m_elements)
        state.elements.emplace_back(element->Clone())->CopyIdentity(*element);
    return state;
}

bool CDiagramEntityContainer::DiffersFrom(const CUndoItem& state) const
{
    return m_virtualSize != state.virtualSize || !std::ranges::equal(m_elements, state.elements, IsSamePlace);
}

void CDiagramEntityContainer::Restore(CUndoItem state)
{
    m_elements.swap(state.elements);
    AdoptAll();
    m_virtualSize = state.virtualSize;
    m_modified = true;
}

void CDiagramEntityContainer::PushUndo(CUndoItem state)
{
    m_undo.push_back(std::move(state));
    while (m_undoDepth > 0 && GetUndoCount() > m_undoDepth)
        m_undo.pop_front();
}

void CDiagramEntityContainer::Undo()
{
    if (m_undo.empty())
        return;
    Restore(std::move(m_undo.back()));
    m_undo.pop_back();
}

bool CDiagramEntityContainer::RenameVariables(const VariableRenames& renames)
{
    bool renamed = false;
    for (const auto& element : m_elements)
        renamed = element->RenameVariables(renames) || renamed;
    for (CUndoItem& step : m_undo) {
        for (const auto& element : step.elements)
            element->RenameVariables(renames);
    }
    return renamed;
}

void CDiagramEntityContainer::PopUndo()
{
    if (!m_undo.empty())
        m_undo.pop_back();
}

void CDiagramEntityContainer::Copy(const CDiagramEntity* element)
{
    if (element)
        GetClipboardHandler().Copy(*element);
}

void CDiagramEntityContainer::Cut(const CDiagramEntity* element)
{
    Copy(element);
    Remove(element);
}

UndoableEdit::UndoableEdit(CDiagramEntityContainer& container)
    : m_container(container)
    , m_before(container.Capture())
    , m_wasModified(container.IsModified())
{}

UndoableEdit::~UndoableEdit()
{
    const bool changed = m_changed || m_container.DiffersFrom(m_before);
    if (changed)
        m_container.PushUndo(std::move(m_before));
    m_container.SetModified(changed || m_wasModified);
}

std::unique_ptr<CDiagramEntity> CloneForPlacing(const CDiagramEntity& element)
{
    std::unique_ptr<CDiagramEntity> clone = element.Clone();
    if (IsRunningName(clone->GetName()))
        clone->SetName(NextEntityName());
    return clone;
}

}  // namespace vexo
