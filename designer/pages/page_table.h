#pragma once

#include <QString>

#include <vector>

namespace vexo {

class CDiagramEntity;
class CDiagramPage;
class ElementDraft;

/// One tab of an element's property sheet.
struct PageRow {
    QString caption;
    CDiagramPage* (*make)(ElementDraft&);
};

/// The tabs that the element gets, in their order. During a run the general ones are left out.
std::vector<PageRow> ChoosePages(const CDiagramEntity& element, bool running);

}  // namespace vexo
