// The canvas's commands, and the keys that reach them.

#include "core/diagram/canvas/arrange.h"
#include "core/diagram/canvas/editor.h"
#include "core/diagram/container.h"

#include <QKeyEvent>
#include <QMenu>

namespace vexo {

void CDiagramEditor::Edit(const std::function<void(CDiagramEntityContainer&)>& change)
{
    if (!IsEditable())
        return;
    EndGesture();
    {
        const UndoableEdit edit(*m_container);
        change(*m_container);
    }
    Refresh();
}

void CDiagramEditor::EditSingle(void (CDiagramEntityContainer::*change)(const CDiagramEntity*))
{
    Edit([&](CDiagramEntityContainer& container) {
        if (GetSelectCount() == 1)
            (container.*change)(GetSelectedObject());
    });
}

bool CDiagramEditor::CanPaste() const
{
    return IsEditable() && m_container->ObjectsInPaste() > 0;
}

bool CDiagramEditor::CanUndo() const
{
    return IsEditable() && m_container->IsUndoPossible();
}

void CDiagramEditor::SelectAll()
{
    m_container->SelectAll();
    Refresh();
}

void CDiagramEditor::UnselectAll()
{
    m_container->UnselectAll();
    Refresh();
}

void CDiagramEditor::DeleteAllSelected()
{
    Edit(&CDiagramEntityContainer::RemoveAllSelected);
}

void CDiagramEditor::DeleteAll()
{
    Edit(&CDiagramEntityContainer::RemoveAll);
}

void CDiagramEditor::Cut()
{
    Copy();
    DeleteAllSelected();
}

void CDiagramEditor::Copy()
{
    if (!CanEditSelection())
        return;
    m_container->CopyAllSelected();
    emit StateChanged();
}

void CDiagramEditor::Paste()
{
    if (!CanPaste())
        return;
    Edit([](CDiagramEntityContainer& container) {
        container.UnselectAll();
        container.Paste();
    });
}

void CDiagramEditor::Undo()
{
    if (!IsEditable())
        return;
    EndGesture();
    m_container->Undo();
    SetupScrollbars();
    Refresh();
}

void CDiagramEditor::Group()
{
    Edit([](CDiagramEntityContainer& container) {
        if (container.GetSelectCount() > 1)
            container.Group();
    });
}

void CDiagramEditor::Ungroup()
{
    Edit(&CDiagramEntityContainer::Ungroup);
}

void CDiagramEditor::Duplicate()
{
    Edit([this](CDiagramEntityContainer& container) {
        if (GetSelectCount() != 1)
            return;
        CDiagramEntity* source = GetSelectedObject();
        container.Duplicate(source);
        source->Select(false);
    });
}

void CDiagramEditor::Up()
{
    EditSingle(&CDiagramEntityContainer::Up);
}

void CDiagramEditor::Down()
{
    EditSingle(&CDiagramEntityContainer::Down);
}

void CDiagramEditor::Front()
{
    EditSingle(&CDiagramEntityContainer::Front);
}

void CDiagramEditor::Bottom()
{
    EditSingle(&CDiagramEntityContainer::Bottom);
}

void CDiagramEditor::ShowProperties()
{
    if (!IsEditable())
        return;
    EndGesture();
    if (GetSelectCount() == 1)
        emit PropertiesRequested(GetSelectedObject());
}

void CDiagramEditor::ShowPopup(QPoint position)
{
    constexpr struct {
        const char* text;
        void (CDiagramEditor::*command)();
        bool startsSection = false;
    } kEntries[] = {
        {"Cut", &CDiagramEditor::Cut},
        {"Copy", &CDiagramEditor::Copy},
        {"Duplicate", &CDiagramEditor::Duplicate},
        {"Up", &CDiagramEditor::Up, true},
        {"Down", &CDiagramEditor::Down},
        {"To front", &CDiagramEditor::Front},
        {"To back", &CDiagramEditor::Bottom},
        {"Properties", &CDiagramEditor::ShowProperties, true},
    };

    auto* menu = new QMenu(this);
    menu->setObjectName("element menu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& entry : kEntries) {
        if (entry.startsSection)
            menu->addSeparator();
        QAction* action = menu->addAction(entry.text, this, entry.command);
        action->setObjectName(action->text().toLower());
        action->setEnabled(CanEditSelection());
    }
    menu->popup(position);
}

void CDiagramEditor::AlignSelected(Alignment alignment)
{
    Edit([=](CDiagramEntityContainer& container) { Align(container.GetSelection(), alignment); });
}

void CDiagramEditor::LeftAlignSelected()
{
    AlignSelected(Alignment::Left);
}

void CDiagramEditor::RightAlignSelected()
{
    AlignSelected(Alignment::Right);
}

void CDiagramEditor::TopAlignSelected()
{
    AlignSelected(Alignment::Top);
}

void CDiagramEditor::BottomAlignSelected()
{
    AlignSelected(Alignment::Bottom);
}

void CDiagramEditor::MakeSameSizeSelected()
{
    AlignSelected(Alignment::SameSize);
}

void CDiagramEditor::StepSelection(QPoint direction, bool resizes)
{
    // Zoomed out a step grows; zoomed in it stays whole, or snapping would take it back.
    const QSize unit = m_paper.snapToGrid ? m_paper.grid : QSize(1, 1);
    const QPoint step = Zoomed(QPoint(unit.width(), unit.height()), std::max(1.0, 1 / m_zoom));
    Edit([&](CDiagramEntityContainer& container) {
        const auto nudge = resizes ? NudgeCorners : Nudge;
        nudge(container.GetSelection(), {step.x() * direction.x(), step.y() * direction.y()}, GetPaper());
        OnSelectionMoved(InteractMode::None);
    });
}

bool CDiagramEditor::HandleKey(const QKeyEvent& event)
{
    constexpr struct {
        KeyGroup group;
        QKeyCombination keys;
        void (CDiagramEditor::*command)();
    } kKeys[] = {
        {kKeysDelete, Qt::Key_Delete, &CDiagramEditor::DeleteAllSelected},
        {kKeysDelete, Qt::SHIFT | Qt::Key_Delete, &CDiagramEditor::Cut},
        {kKeysInsert, Qt::Key_Insert, &CDiagramEditor::Duplicate},
        {kKeysInsert, Qt::SHIFT | Qt::Key_Insert, &CDiagramEditor::Paste},
        {kKeysControl, Qt::CTRL | Qt::Key_Return, &CDiagramEditor::ShowProperties},
        {kKeysControl, Qt::CTRL | Qt::Key_Enter, &CDiagramEditor::ShowProperties},
        {kKeysControl, Qt::CTRL | Qt::Key_A, &CDiagramEditor::SelectAll},
        {kKeysControl, Qt::CTRL | Qt::Key_X, &CDiagramEditor::Cut},
        {kKeysControl, Qt::CTRL | Qt::Key_C, &CDiagramEditor::Copy},
        {kKeysControl, Qt::CTRL | Qt::Key_V, &CDiagramEditor::Paste},
        {kKeysControl, Qt::CTRL | Qt::Key_Z, &CDiagramEditor::Undo},
        {kKeysOrder, Qt::Key_PageUp, &CDiagramEditor::Up},
        {kKeysOrder, Qt::Key_PageDown, &CDiagramEditor::Down},
        {kKeysOrder, Qt::CTRL | Qt::Key_PageUp, &CDiagramEditor::Front},
        {kKeysOrder, Qt::CTRL | Qt::Key_PageDown, &CDiagramEditor::Bottom},
        {kKeysZoom, Qt::Key_Plus, &CDiagramEditor::ZoomIn},
        {kKeysZoom, Qt::Key_Minus, &CDiagramEditor::ZoomOut},
    };
    constexpr std::pair<Qt::Key, QPoint> kArrows[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};

    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    for (const auto& row : kKeys) {
        if ((m_keyGroups & row.group) && row.keys == pressed) {
            (this->*row.command)();
            return true;
        }
    }
    for (const auto& [key, direction] : kArrows) {
        if ((m_keyGroups & kKeysArrows) && key == pressed.key() && CanEditSelection()) {
            StepSelection(direction, event.modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    // With nothing to end, Escape is left to the window, which may be in full-screen mode.
    if ((m_keyGroups & kKeysEscape) && pressed.key() == Qt::Key_Escape &&
        GetInteractMode() != InteractMode::None) {
        StopDrawing();
        return true;
    }
    return false;
}

void CDiagramEditor::keyPressEvent(QKeyEvent* event)
{
    m_panner.Stop();
    if (m_keyGroups == 0)
        event->ignore();
    else if (!HandleKey(*event))
        QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace vexo
