#pragma once

#include "core/diagram/clipboard.h"
#include "core/diagram/entity.h"
#include "core/diagram/link.h"

#include <deque>

namespace vexo {

/// The state of a container that undo brings back.
struct CUndoItem {
    EntityList elements;
    std::vector<CFlowchartLink> links;
    QSize virtualSize;
};

/// The elements of one screen in drawing order, with the paper size, groups, undo and the clipboard.
/// Operations on an element that is not in the list do nothing.
class CDiagramEntityContainer
{
public:
    /// `clipboard` is shared with other containers and must outlive this one; without it there is an own one.
    explicit CDiagramEntityContainer(CDiagramClipboardHandler* clipboard = nullptr);
    virtual ~CDiagramEntityContainer();
    Q_DISABLE_COPY_MOVE(CDiagramEntityContainer)

    /// The archive must know the element classes (`AddElementClasses`).
    virtual void Serialize(Archive& archive);
    /// The paper line, "paper:800,600;".
    QString GetString() const;
    bool FromString(const QString& line);
    /// The HTML line of each element.
    QStringList Export() const;

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    QSize GetVirtualSize() const { return m_virtualSize; }
    void SetVirtualSize(QSize size) { m_virtualSize = size; }

    ElementHost* GetContainerView() const { return m_view; }
    void SetContainerView(ElementHost* view) { m_view = view; }
    /// Tells the elements that a view has begun to show them.
    void InitialUpdate();

    // The list

    const EntityList& GetData() const { return m_elements; }
    int GetSize() const { return static_cast<int>(m_elements.size()); }
    /// Null outside the list.
    CDiagramEntity* GetAt(int index) const;
    /// -1 when it is not in the list. `element` may dangle.
    int Find(const CDiagramEntity* element) const;
    bool IsEntityValid(const CDiagramEntity* element) const { return Find(element) >= 0; }

    /// Puts the element on top and returns it.
    CDiagramEntity* Add(std::unique_ptr<CDiagramEntity> element);
    void RemoveAt(int index) { Remove(GetAt(index)); }
    void Remove(const CDiagramEntity* element);
    void RemoveAllSelected();
    void RemoveAll();
    /// Also forgets the undo steps and that anything was modified.
    void Clear();
    /// Adds a clone a little further right and down.
    void Duplicate(const CDiagramEntity* element);

    void Up(const CDiagramEntity* element);
    void Down(const CDiagramEntity* element);
    void Front(const CDiagramEntity* element);
    void Bottom(const CDiagramEntity* element);

    /// The top-left corner and the size of the box around all elements.
    QPoint GetStartPoint() const { return GetBounds().TopLeft(); }
    QSize GetTotalSize() const { return GetBounds().Size(); }

    // Selection and groups

    /// In drawing order.
    std::vector<CDiagramEntity*> GetSelection() const;
    int GetSelectCount() const;
    void SelectAll();
    void UnselectAll();
    void SelectGroup(int group);
    void Group();
    void Ungroup();

    // Undo

    /// The most steps kept; 0 or less keeps all.
    int GetUndoStackSize() const { return m_undoDepth; }
    void SetUndoStackSize(int depth) { m_undoDepth = depth; }
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    bool IsUndoPossible() const { return !m_undo.empty(); }
    /// Call before a change. `UndoableEdit` does it for one that may turn out to change nothing.
    void Snapshot() { PushUndo(Capture()); }
    virtual CUndoItem Capture() const;
    /// Whether the elements, their order, rectangles and groups, the links or the paper differ from `state`.
    virtual bool DiffersFrom(const CUndoItem& state) const;
    void PushUndo(CUndoItem state);
    void Undo();
    /// Drops the newest step without applying it.
    void PopUndo();
    void ClearUndo() { m_undo.clear(); }
    /// In the elements and in every undo step, so that an undo brings back no name that is gone. True when
    /// an element changed.
    bool RenameVariables(const VariableRenames& renames);

    // Clipboard

    void SetClipboardHandler(CDiagramClipboardHandler* clipboard) { m_clipboard = clipboard; }
    CDiagramClipboardHandler& GetClipboardHandler() const
    {
        return m_clipboard ? *m_clipboard : *m_ownClipboard;
    }
    void Copy(const CDiagramEntity* element);
    void Cut(const CDiagramEntity* element);
    void CopyAllSelected() { GetClipboardHandler().CopyAllSelected(*this); }
    void Paste() { GetClipboardHandler().Paste(*this); }
    int ObjectsInPaste() const { return GetClipboardHandler().ObjectsInPaste(); }
    void ClearPaste() { GetClipboardHandler().ClearPaste(); }

protected:
    CDiagramEntityContainer(CDiagramClipboardHandler* shared, std::unique_ptr<CDiagramClipboardHandler> own);

    virtual void Restore(CUndoItem state);
    virtual void OnRemoving(const CDiagramEntity& element);

private:
    void RemoveIf(const std::function<bool(const CDiagramEntity&)>& isVictim);
    void MoveInOrder(int from, int to);
    void SetGroupOfSelection(int group);
    void AdoptAll();
    Rect GetBounds() const;

    EntityList m_elements;
    QSize m_virtualSize{0, 0};
    bool m_modified = false;
    ElementHost* m_view = nullptr;
    std::deque<CUndoItem> m_undo;
    int m_undoDepth = 0;
    CDiagramClipboardHandler* m_clipboard;
    std::unique_ptr<CDiagramClipboardHandler> m_ownClipboard;
};

/// Spans one edit. At its end a real change has become one undo step and has marked the container modified;
/// an edit that left everything as it was leaves no trace.
class UndoableEdit
{
public:
    explicit UndoableEdit(CDiagramEntityContainer& container);
    ~UndoableEdit();
    Q_DISABLE_COPY_MOVE(UndoableEdit)

    /// For a change that `DiffersFrom` does not see, such as a new colour.
    void MarkChanged() { m_changed = true; }

private:
    CDiagramEntityContainer& m_container;
    CUndoItem m_before;
    bool m_wasModified;
    bool m_changed = false;
};

/// A clone to stand beside `element` on a screen. Links go by name, so a running name is not shared.
std::unique_ptr<CDiagramEntity> CloneForPlacing(const CDiagramEntity& element);

}  // namespace vexo
