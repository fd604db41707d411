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

/// The kinds of this folder: the two bases, lines, the composite and the flowchart shapes.
std::span<const ElementKind> DiagramKinds();

/// The rows of all families; of two with the same type text the earlier one is made from text.
/// core/model/element_catalog.cpp defines it, because only there are all families known.
std::span<const ElementKind> AllElementKinds();

/// Lets an archive name every kind of element, and the columns of a report.
ClassTable& AddElementClasses(ClassTable& classes);
/// For an archive that holds nothing but elements.
const ClassTable& ElementClasses();

/// The families of kinds, each with its own range of graph identifiers.
enum class ElementFamily { Any, Basic, Flowchart, Dialog, PanelReport, Plant };

/// Both answer null when no kind of the family fits; the bases are never made.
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
