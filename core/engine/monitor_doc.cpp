#include "core/engine/monitor_doc.h"

#include "core/model/viewer.h"

namespace vexo {

CMonitorDoc::CMonitorDoc(RunEngine& engine)
    : m_engine(&engine)
{
    connect(&engine, &RunEngine::ProjectClosing, this, [this] { SetProjectElement(nullptr); });
}

void CMonitorDoc::SetProjectElement(CViewerObj* screen)
{
    m_screen = screen;
    emit Bound();
}

CFlowchartEntityContainer* CMonitorDoc::GetData() const
{
    return GetProjectElement() ? &m_screen->GetEntityContainer() : nullptr;
}

QString CMonitorDoc::GetTitle() const
{
    return GetProjectElement() ? m_screen->GetName() : QStringLiteral("unknow");
}

bool CMonitorDoc::IsModified() const
{
    return GetData() && GetData()->IsModified();
}

}  // namespace vexo
