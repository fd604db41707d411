#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of drawn shapes and lines.
namespace vexo {

class CDrawCylinder;
class CDrawGrid;
class CDrawPie;
class OutlinedShape;

/// Rectangles and ellipses. A filled one always has its frame.
struct CPropertyExtRectColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The two ellipses of a cylinder.
struct CPropertyExtCylinderColor {
    static void Describe(PageBuilder<CDrawCylinder>& page);
};

/// The fill, the outline and the angles of a wedge.
struct CPropertyExtPieColor {
    static void Describe(PageBuilder<CDrawPie>& page);
};

/// The caption's look and the frame of a group box.
struct CPropertyExtGroupBoxColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// Any kind of line, with the arrow head or the angles of those that have them.
struct CPropertyExtLineColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The lines of a grid, and how many cells it has.
struct CPropertyExtGridColor {
    static void Describe(PageBuilder<CDrawGrid>& page);
};

/// The hopper and the arrow head.
struct CPropertyExtTrapeziaColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// Both shaded trapezoids.
struct CPropertyExtTrapezoidColor {
    static void Describe(PageBuilder<OutlinedShape>& page);
};

}  // namespace vexo
