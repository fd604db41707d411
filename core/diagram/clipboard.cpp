#include "core/diagram/clipboard.h"

#include "core/diagram/counters.h"
#include "core/diagram/flowchart_container.h"

#include <QHash>
#include <QSet>

namespace vexo {

CDiagramClipboardHandler::CDiagramClipboardHandler() = default;
CDiagramClipboardHandler::~CDiagramClipboardHandler() = default;

CDiagramEntity& CDiagramClipboardHandler::Hold(const CDiagramEntity& element)
{
    CDiagramEntity& held = *m_elements.emplace_back(element.Clone());
    held.SelectAlone(true);
    held.MoveRect(kCopyOffset, kCopyOffset);
    return held;
}

void CDiagramClipboardHandler::Copy(const CDiagramEntity& element)
{
    ClearPaste();
    Hold(element);
}

void CDiagramClipboardHandler::CopyAllSelected(const CDiagramEntityContainer& source)
{
    ClearPaste();
    for (const CDiagramEntity* element : source.GetSelection())
        Hold(*element).SetGroup(element->GetGroup());
}

void CDiagramClipboardHandler::Paste(CDiagramEntityContainer& target)
{
    QHash<int, int> newGroups{{0, 0}};
    for (const auto& held : m_elements) {
        if (!newGroups.contains(held->GetGroup()))
            newGroups.insert(held->GetGroup(), NextGroupNumber());
        target.Add(held->Clone())->SetGroup(newGroups.value(held->GetGroup()));
    }
}

void CDiagramClipboardHandler::ClearPaste()
{
    m_elements.clear();
}

void CFlowchartClipboardHandler::CopyAllSelected(const CDiagramEntityContainer& source)
{
    CDiagramClipboardHandler::CopyAllSelected(source);
    const auto* linked = dynamic_cast<const CFlowchartEntityContainer*>(&source);
    if (!linked)
        return;

    QSet<QString> names;
    for (const CDiagramEntity* element : source.GetSelection())
        names.insert(element->GetName());
    for (const CFlowchartLink& link : linked->GetLinkArray()) {
        if (names.contains(link.from) || names.contains(link.to))
            m_links.push_back(link);
    }
}

void CFlowchartClipboardHandler::Paste(CDiagramEntityContainer& target)
{
    const int firstPasted = target.GetSize();
    CDiagramClipboardHandler::Paste(target);

    QHash<QString, QString> newNames;
    for (int i = firstPasted; i < target.GetSize(); ++i) {
        CDiagramEntity& element = *target.GetAt(i);
        element.SetName(newNames[element.GetName()] = NextEntityName());
    }

    auto* linked = dynamic_cast<CFlowchartEntityContainer*>(&target);
    if (!linked)
        return;
    for (CFlowchartLink link : m_links) {
        link.from = newNames.value(link.from, link.from);
        link.to = newNames.value(link.to, link.to);
        if (linked->GetNamedObject(link.from) && linked->GetNamedObject(link.to))
            linked->AddLink(link);
    }
}

void CFlowchartClipboardHandler::ClearPaste()
{
    CDiagramClipboardHandler::ClearPaste();
    m_links.clear();
}

}  // namespace vexo
