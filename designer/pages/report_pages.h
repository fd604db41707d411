#pragma once

#include "designer/pages/builder/page_builder.h"

// The pages of the report table and of the button that exports a variable's history.
namespace vexo {

class CDrawButtonDbSearch;
class CDrawReport;

/// What the rows of a report stand for.
struct CPropertyExtReport {
    static void Describe(PageBuilder<CDrawReport>& page);
};

/// The columns of a report.
struct CPropertyExtReportData {
    static void Describe(PageBuilder<CDrawReport>& page);
};

/// The colours, lines and font of a report.
struct CPropertyExtReportColor {
    static void Describe(PageBuilder<CDiagramEntity>& page);
};

/// The query, the file and the schedule of a timed export.
struct CPropertyExtButtonDbSearch {
    static void Describe(PageBuilder<CDrawButtonDbSearch>& page);
};

}  // namespace vexo
