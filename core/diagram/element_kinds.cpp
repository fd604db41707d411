#include "core/diagram/element_kinds.h"

#include "core/device/report_column.h"
#include "core/diagram/composite.h"
#include "core/diagram/flowchart_lines.h"
#include "core/diagram/flowchart_shapes.h"
#include "core/diagram/multi_line.h"
#include "core/diagram/text_form.h"

namespace vexo {

namespace {

ElementFamily FamilyOf(int graphId)
{
    using enum ElementFamily;
    constexpr std::pair<int, ElementFamily> kFirstIds[] = {
        {1000, Plant}, {525, PanelReport}, {500, Dialog}, {300, Flowchart}};
    for (const auto& [firstId, family] : kFirstIds) {
        if (graphId >= firstId && graphId != CDiagramComposite::kInfo.graphId)
            return family;
    }
    return Basic;
}

bool IsMadeBy(ElementFamily family, const ElementKind& kind)
{
    const bool isBase = kind.info.graphId == CDiagramEntity::kInfo.graphId;
    return !isBase && (family == ElementFamily::Any || family == FamilyOf(kind.info.graphId));
}

}  // namespace

std::span<const ElementKind> DiagramKinds()
{
    static constexpr ElementKind kKinds[] = {
        KindRow<CDiagramEntity>(),
        KindRow<CFlowchartEntity>(),
        KindRow<CFlowchartEntityBox>(kWithTextForm),
        KindRow<CFlowchartEntityCondition>(kWithTextForm),
        KindRow<CFlowchartEntityConnector>(kWithTextForm),
        KindRow<CFlowchartEntityIO>(kWithTextForm),
        KindRow<CFlowchartEntityTerminator>(kWithTextForm),
        KindRow<CFlowchartLabel>(kWithTextForm),
        KindRow<CFlowchartLineSegment>(kWithTextForm),
        KindRow<CFlowchartLinkableLineSegment>(kWithTextForm),
        KindRow<CDiagramLine>(kWithTextForm),
        KindRow<CDiagramMultiLine>(kWithTextForm),
        KindRow<CDiagramComposite>(kWithTextForm),
    };
    return kKinds;
}

ClassTable& AddElementClasses(ClassTable& classes)
{
    for (const ElementKind& kind : AllElementKinds()) {
        classes.Add(kind.info.className, kind.create);
        if (kind.addPartClasses)
            kind.addPartClasses(classes);
    }
    return classes.Add<CColPro>();
}

const ClassTable& ElementClasses()
{
    static const ClassTable classes = [] {
        ClassTable table;
        return AddElementClasses(table);
    }();
    return classes;
}

std::unique_ptr<CDiagramEntity> CreateElement(ElementFamily family, int graphId)
{
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.info.graphId == graphId && IsMadeBy(family, kind))
            return kind.create();
    }
    return nullptr;
}

std::unique_ptr<CDiagramEntity> CreateElement(ElementFamily family, const QString& line)
{
    const std::optional<TextLine> parsed = TextLine::Parse(line);
    if (!parsed)
        return nullptr;
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.hasTextForm && parsed->type == kind.info.type && IsMadeBy(family, kind)) {
            std::unique_ptr<CDiagramEntity> element = kind.create();
            return element->FromString(line) ? std::move(element) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace vexo
