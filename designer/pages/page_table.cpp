#include "designer/pages/page_table.h"

#include "designer/pages/general_pages.h"
#include "designer/pages/kind_rows.h"

namespace vexo {

std::vector<PageRow> ChoosePages(const CDiagramEntity& element, bool running)
{
    // A class without a row of its own gets the general pages alone
    static const KindLook kAnyOther{{}, kWithVariable, kNoTool};
    const DesignerKind* row = FindDesignerKind(element);
    const KindLook& kind = row ? row->look : kAnyOther;

    std::vector<PageRow> pages = kind.pages;
    if (element.IsHaveTitle())
        pages.insert(pages.begin(), {"Title", MakePage<CPropertyEntityTitle>});
    if (running)
        return pages;

    if (kind.wantsVariablePage && !element.IsHaveTitle())
        pages.push_back({"Variable", MakePage<CPropertyEntityTitle>});
    if (element.GetAllowActionType() != AllowedActions::None)
        pages.push_back({"Action", MakePage<CPropertyEntityAction>});
    if (element.IsHaveColor())
        pages.push_back({"Color", MakePage<CPropertyEntityColor>});
    return pages;
}

}  // namespace vexo
