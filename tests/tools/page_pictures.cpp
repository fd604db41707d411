// Saves a picture of every property page, as FOLDER/ID-TAB-CAPTION.png.

#include "core/diagram/element_kinds.h"
#include "core/model/project.h"
#include "core/platform/paths.h"
#include "designer/pages/element_sheet.h"
#include "tests/support/element_feed.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

namespace vexo {
namespace {

bool SavePages(const ElementKind& kind, const QDir& folder)
{
    const CProjectObj project;
    const std::unique_ptr<CDiagramEntity> element = PlaceSample(kind, {20, 20, 180, 130});
    CBlockProperty sheet(project);
    sheet.SetEntity(element.get());
    sheet.BuildPage();
    sheet.show();

    auto* tabs = sheet.findChild<QTabWidget*>("pages");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QString name = QString("%1-%2-%3.png").arg(kind.info.graphId).arg(tab).arg(tabs->tabText(tab));
        if (!sheet.grab().save(folder.filePath(name)))
            return false;
    }
    return true;
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: page_pictures FOLDER [GRAPH_ID...]\n", stderr);
        return 1;
    }
    QApplication::setStyle("Fusion");
    vexo::SetProgramFolder(QApplication::applicationDirPath() + "/../bin");
    QDir().mkpath(arguments[1]);

    const QStringList ids = arguments.mid(2);
    for (const vexo::ElementKind& kind : vexo::AllElementKinds()) {
        const bool isWanted =
            ids.isEmpty() ? kind.info.graphId > 0 : ids.contains(QString::number(kind.info.graphId));
        if (isWanted && !vexo::SavePages(kind, arguments[1]))
            return 1;
    }
    return 0;
}
