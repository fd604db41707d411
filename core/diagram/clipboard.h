#pragma once

#include "core/diagram/link.h"

#include <memory>
#include <vector>

namespace vexo {

class CDiagramEntity;
class CDiagramEntityContainer;

/// How far right and down a copy lies from its source.
constexpr int kCopyOffset = 10;

/// Holds copied elements. Containers that share one can paste into each other.
class CDiagramClipboardHandler
{
public:
    CDiagramClipboardHandler();
    virtual ~CDiagramClipboardHandler();
    Q_DISABLE_COPY_MOVE(CDiagramClipboardHandler)

    void Copy(const CDiagramEntity& element);
    virtual void CopyAllSelected(const CDiagramEntityContainer& source);
    /// Adds selected copies, with group numbers of their own each time.
    virtual void Paste(CDiagramEntityContainer& target);
    virtual void ClearPaste();

    int ObjectsInPaste() const { return static_cast<int>(m_elements.size()); }

private:
    CDiagramEntity& Hold(const CDiagramEntity& element);

    std::vector<std::unique_ptr<CDiagramEntity>> m_elements;
};

/// Also carries the links of the copied elements, and gives what it pastes new running names.
class CFlowchartClipboardHandler : public CDiagramClipboardHandler
{
public:
    void CopyAllSelected(const CDiagramEntityContainer& source) override;
    void Paste(CDiagramEntityContainer& target) override;
    void ClearPaste() override;

private:
    std::vector<CFlowchartLink> m_links;
};

}  // namespace vexo
