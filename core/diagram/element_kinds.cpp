#include "core/diagram/element_kinds.h"

#include "core/device/report_column.h"
#include "core/diagram/composite.h"
#include "core/diagram/text_form.h"

namespace vexo {

namespace {

bool IsMadeBy(ElementFamily family, const ElementKind& kind)
{
    const bool isBase = kind.info.graphId == CDiagramEntity::kInfo.graphId;
    return !isBase && (family == ElementFamily::Any || family == FamilyOf(kind.info.graphId));
}

/// Where a kind stands in the registry: the plant graphics and the report elements, then the dialog-style
/// elements, then the bases, lines, composite and flowchart shapes.
int TableOf(const KindInfo& info)
{
    switch (FamilyOf(info.graphId)) {
    case ElementFamily::Plant:
    case ElementFamily::PanelReport:
        return 0;
    case ElementFamily::Dialog:
        return 1;
    default:
        return 2;
    }
}

/// The rows as they were registered, and whether they have been read since.
struct Registrations {
    std::vector<ElementKind> rows;
    bool isRead = false;
};

/// Made on first use, since the registrations run among the other initialisations of static objects.
Registrations& TheRegistrations()
{
    static Registrations registrations;
    return registrations;
}

}  // namespace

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

KindRegistration::KindRegistration(std::initializer_list<ElementKind> rows)
{
    Registrations& registrations = TheRegistrations();
    for (const ElementKind& row : rows) {
        // A static object that read the registry while it was being filled would have seen only part of it.
        if (registrations.isRead)
            qFatal("The kind %d registers after the registry was read", row.info.graphId);
        registrations.rows.push_back(row);
    }
}

std::span<const ElementKind> AllElementKinds()
{
    static const std::vector<ElementKind> kinds = [] {
        Registrations& registrations = TheRegistrations();
        registrations.isRead = true;
        std::vector<ElementKind> rows = registrations.rows;
        std::ranges::stable_sort(rows, {}, [](const ElementKind& kind) {
            return std::pair(TableOf(kind.info), kind.info.className);
        });
        return rows;
    }();
    return kinds;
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
    const ElementKind* made = nullptr;
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.hasTextForm && parsed->type == kind.info.type && IsMadeBy(family, kind) &&
            (!made || kind.info.graphId < made->info.graphId))
            made = &kind;
    }
    if (!made)
        return nullptr;
    std::unique_ptr<CDiagramEntity> element = made->create();
    return element->FromString(line) ? std::move(element) : nullptr;
}

}  // namespace vexo
