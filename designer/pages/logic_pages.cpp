#include "designer/pages/logic_pages.h"

#include "core/elements/pipes/flows.h"

namespace vexo {

void CPropertyEntityLogic::Describe(PageBuilder<CDiagramEntity>& page)
{
    const auto condition = [](const CDiagramEntity& element) { return element.GetLogicVariable(); };
    page.Formula("logic condition", condition, &CDiagramEntity::SetLogicVariable);
}

void CPropertyEntityLogic2::Describe(PageBuilder<FlowRoute>& page)
{
    page.Formula("Forword logic", &FlowRoute::GetForwordLogic, &FlowRoute::SetForwordLogic)
        .Formula("Backword logic", &FlowRoute::GetBackwordLogic, &FlowRoute::SetBackwordLogic);
}

}  // namespace vexo
