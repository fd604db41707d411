#include "package/tools/log_view.h"

#include <QFontDatabase>
#include <QScrollBar>

namespace vexo {

LogView::LogView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName("log");
    setReadOnly(true);
    setAcceptDrops(false);
    setUndoRedoEnabled(false);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void LogView::Append(const QString& piece)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(piece);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

}  // namespace vexo
