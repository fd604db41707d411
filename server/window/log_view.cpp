#include "server/window/log_view.h"

#include "core/platform/application.h"
#include "core/platform/font.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "server/window/log_document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>

namespace vexo {

CSampleView::CSampleView(const QString& title)
    : m_untitled(title)
    , m_document(new CSampleDoc(this))
{
    setObjectName("log");
    setWindowTitle(title);
    setWindowIcon(Icon("log"));
    setDocument(m_document);
    setFont(LOGFONT::Make(u"Courier", 15).ToQFont());
    m_document->setDefaultFont(font());
    setLineWrapMode(NoWrap);
    setContextMenuPolicy(Qt::PreventContextMenu);

    connect(m_document, &CSampleDoc::PathChanged, this, [this] { setWindowTitle(Title()); });
    // Not from within the batch: further lines arrive, and this window may go, while the message is up.
    connect(
        m_document, &CSampleDoc::RollOverFailed, QCoreApplication::instance(),
        [](const QString& message) { ShowError(message, "ERR"); }, Qt::QueuedConnection);
}

void CSampleView::AddLines(const QByteArrayList& texts)
{
    if (texts.isEmpty())
        return;
    m_document->AddLines(texts);
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

bool CSampleView::Save()
{
    return m_document->Path().isEmpty() ? SaveAs() : SaveTo(m_document->Path());
}

bool CSampleView::SaveAs()
{
    const QString current = m_document->Path().isEmpty() ? ProgramPath(Title() + ".txt") : m_document->Path();
    const QString path = ChooseFileToSave("Save As", current, kLogFileFilter, "txt");
    return !path.isEmpty() && SaveTo(path);
}

bool CSampleView::SaveModified()
{
    if (!m_document->isModified())
        return true;
    const Answer answer = Ask("Save changes to " + Title() + '?', {}, Buttons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && Save());
}

void CSampleView::closeEvent(QCloseEvent* event)
{
    event->setAccepted(SaveModified());
}

QString CSampleView::Title() const
{
    return m_document->Path().isEmpty() ? m_untitled : QFileInfo(m_document->Path()).fileName();
}

bool CSampleView::SaveTo(const QString& path)
{
    if (!m_document->Save(path))
        return false;
    emit Saved(m_document->Path());
    return true;
}

}  // namespace vexo
