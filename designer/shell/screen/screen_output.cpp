// A screen on paper and in a metafile.

#include "core/diagram/canvas/flowchart_editor.h"
#include "core/forms/form_dialog.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "designer/shell/screen/metafile.h"
#include "designer/shell/screen/screen_editor.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vexo::designer {

void CvexoDraftorView_Win::ExportMetafile()
{
    const QString path = ChooseFileToSave(tr("Export to metafile"), ProgramPath("Project/Export"),
                                          tr("Enhanced metafiles (*.emf)"), "emf");
    if (path.isEmpty())
        return;
    Metafile metafile(GetCanvas().GetVirtualSize(), "FlowchartEditor Drawing");
    Print(metafile);
    if (QString error; !SaveFile(path, metafile.GetBytes(), &error))
        ShowError(tr("The screen cannot be exported to %1: %2.").arg(path, error), kRefusalCaption);
}

void CvexoDraftorView_Win::SetUpPrinter(QPrinter& printer) const
{
    const QSize size = GetCanvas().GetVirtualSize();
    printer.setDocName(windowTitle());
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void CvexoDraftorView_Win::PrintScreen()
{
    QPrinter printer;
    SetUpPrinter(printer);
    QPrintDialog dialog(&printer, window());
    if (!RunDialog(dialog))
        return;
    Print(printer);
    if (printer.printerState() == QPrinter::Error)
        ShowError(tr("The screen could not be printed."), kRefusalCaption);
}

void CvexoDraftorView_Win::PreviewPrint()
{
    QPrinter printer;
    SetUpPrinter(printer);
    QPrintPreviewDialog dialog(&printer, window());
    dialog.resize(window()->size() * 0.8);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* page) { Print(*page); });
    RunDialog(dialog);
}

}  // namespace vexo::designer
