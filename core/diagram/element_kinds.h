#pragma once

#include "core/diagram/entity.h"

namespace vexo {

/// One row of the registry, which serves the archive and every factory.
struct ElementKind {
    KindInfo info;
    std::unique_ptr<CDiagramEntity> (*create)();
    bool hasTextForm;
    /// Adds the classes of objects that the kind stores inside its record; may be null.
    void (*addPartClasses)(ClassTable&) = nullptr;
};

/// The row of `Kind`. Without a text form it is never made from a line of text.
template <class Kind>
constexpr ElementKind KindRow(bool hasTextForm = false)
{
    ElementKind row{Kind::kInfo, []() -> std::unique_ptr<CDiagramEntity> { return std::make_unique<Kind>(); },
                    hasTextForm};
    if constexpr (requires { &Kind::AddPartClasses; })
        row.addPartClasses = &Kind::AddPartClasses;
    return row;
}
constexpr bool kWithTextForm = true;

/// Puts kinds in the registry. The source file of a kind's class defines one beside the class's code, at
/// namespace scope:
///
///     const KindRegistration kRegistration{KindRow<CDrawBeacon>()};
///
/// The layers are object libraries, and the core library takes every object of them, so no registration is
/// left out by the linker. The registry is complete before `main`; it is read only after that.
class KindRegistration
{
public:
    KindRegistration(std::initializer_list<ElementKind> rows);
    Q_DISABLE_COPY_MOVE(KindRegistration)
};

/// Every registered kind, in an order that does not depend on which registration ran first: the plant
/// graphics and the report elements, then the dialog-style elements, then the bases, lines, composite and
/// flowchart shapes, each by class name.
std::span<const ElementKind> AllElementKinds();

/// Lets an archive name every kind of element, and the columns of a report.
ClassTable& AddElementClasses(ClassTable& classes);
/// For an archive that holds nothing but elements.
const ClassTable& ElementClasses();

/// The families of kinds, each with its own range of graph identifiers.
enum class ElementFamily { Any, Basic, Flowchart, Dialog, PanelReport, Plant };

/// The family whose range holds `graphId`; never `Any`.
ElementFamily FamilyOf(int graphId);

/// Both answer null when no kind of the family fits; the bases are never made. Of the kinds that share a type
/// text, the one with the lowest graph identifier is made from a line.
std::unique_ptr<CDiagramEntity> CreateElement(ElementFamily family, int graphId);
std::unique_ptr<CDiagramEntity> CreateElement(ElementFamily family, const QString& line);

/// Makes the elements of one family.
template <ElementFamily kFamily>
struct ElementFactory {
    static auto CreateFromGraphID(int graphId) { return CreateElement(kFamily, graphId); }
    static auto CreateFromString(const QString& line) { return CreateElement(kFamily, line); }
};

using CEntityControlFactory = ElementFactory<ElementFamily::Any>;
using CDiagramControlFactory = ElementFactory<ElementFamily::Basic>;
using CFlowchartControlFactory = ElementFactory<ElementFamily::Flowchart>;
using CDEDiagramControlFactory = ElementFactory<ElementFamily::Dialog>;
using CRvmReportControlFactory = ElementFactory<ElementFamily::PanelReport>;
using CDiagramScadaControlFactory = ElementFactory<ElementFamily::Plant>;

}  // namespace vexo
