#include "package/tools/dropped_files.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace vexo {

QStringList AcceptFiles(QDropEvent& event)
{
    QStringList files;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(!files.isEmpty());
    return files;
}

}  // namespace vexo
