#include "core/platform/end_signals.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/widgets/application.h"
#include "script/editor/editor_window.h"

#include <QApplication>

/// Quillotane FILE: edits one script and exits. The designer waits for that, and then reads the file back.
int main(int argc, char** argv)
{
    using namespace vexo;

    const QApplication application(argc, argv);
    SetUpApplication("Quillotane", "script");
    const EndSignals ending;

    // The path is the whole command line, so it may hold blanks without being quoted.
    QString path = QApplication::arguments().mid(1).join(' ');
    if (path.isEmpty())
        path = ChooseFileToOpen(QObject::tr("Open Script"), ProgramPath("Project/Script"), "Scripts (*.srp)");

    EditorWindow window;
    if (path.isEmpty() || !window.Open(WithForwardSlashes(path)))
        return 1;
    QObject::connect(&ending, &EndSignals::Received, &window, &EditorWindow::EndFromOutside);
    window.show();
    return QApplication::exec();
}
