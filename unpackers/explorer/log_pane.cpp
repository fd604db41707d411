#include "unpackers/explorer/log_pane.h"

#include "core/platform/files.h"
#include "core/platform/prompts.h"
#include "unpackers/explorer/lang_unit.h"

#include <QAction>

namespace vexo {

LogPane::LogPane(const StringTable& texts, int maxLines)
    : m_texts(texts)
    , m_maxLines(maxLines)
{
    const auto add = [&](TextId text, const char* name, const char* keys, void (LogPane::*run)()) {
        QAction* action = addAction(texts[text], QKeySequence(keys));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    add(TextId::CopyLog, "copyLog", "Ctrl+C", &LogPane::copy);
    add(TextId::SelectAll, "selectLog", "Ctrl+Shift+A", &LogPane::selectAll);
    add(TextId::ClearLog, "clearLog", "Ctrl+D", &LogPane::clear);
    add(TextId::SaveLog, "saveLog", "Ctrl+S", &LogPane::SaveAs);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void LogPane::Record(const QString& piece)
{
    if (isHidden())
        return;
    if (blockCount() > m_maxLines)  // The last block is the empty one behind the last line.
        clear();
    Append(piece);
}

void LogPane::SaveAs()
{
    const QString path =
        ChooseFileToSave(m_texts[TextId::Log], {}, ToDialogFilter(m_texts[TextId::LogFilter]), "log");
    QString error;
    if (!path.isEmpty() && !SaveFile(path, toPlainText().toUtf8(), &error))
        ShowError(m_texts[TextId::CannotWrite] + ' ' + error, m_texts[TextId::Error]);
}

}  // namespace vexo
