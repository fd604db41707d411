#include "core/widgets/desktop_prompter.h"

#include "core/platform/desktop.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>

namespace vexo {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Warning,
                                            QMessageBox::Critical, QMessageBox::Question};
    return kIcons[static_cast<int>(icon)];
}

QMessageBox::StandardButtons ToQt(Buttons buttons)
{
    constexpr QMessageBox::StandardButtons kButtons[] = {
        QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    return kButtons[static_cast<int>(buttons)];
}

Answer ToAnswer(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool HasWindows()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

/// Runs a dialog over the active window. Should that window be deleted meanwhile, it lets go of the dialog.
int ExecOverActiveWindow(QDialog& dialog)
{
    QWidget* owner = QApplication::activeWindow();
    if (owner) {
        dialog.setParent(owner, dialog.windowFlags());
        QObject::connect(owner, &QObject::destroyed, &dialog, [&dialog] { dialog.setParent(nullptr); });
    }
    return dialog.exec();
}

/// A box with a short text would be narrower than its caption, which the title bar would cut.
void MakeRoomForCaption(QMessageBox& box)
{
    // The window manager's title font is not known here: most draw a bold one of about the program's size,
    // beside an icon and three buttons.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

Answer DesktopPrompter::Show(const Message& message)
{
    if (!HasWindows()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
        return Answer::Cancel;
    }
    const QString caption = message.caption.isEmpty() ? QApplication::applicationName() : message.caption;
    QMessageBox box(ToQt(message.icon), caption, message.text, ToQt(message.buttons));
    box.setObjectName("messageBox");
    box.setTextFormat(Qt::PlainText);
    MakeRoomForCaption(box);
    return ToAnswer(ExecOverActiveWindow(box));
}

QString DesktopPrompter::ChooseFile(const FileRequest& request)
{
    if (!HasWindows())
        return {};
    QFileDialog dialog(nullptr, request.caption, request.path, request.filter);
    dialog.setObjectName("fileDialog");
    dialog.setDefaultSuffix(request.defaultSuffix);
    switch (request.kind) {
    case FileRequest::Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileRequest::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileRequest::Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    return ExecOverActiveWindow(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool DesktopPrompter::Run(QDialog& dialog)
{
    return (dialog.parentWidget() ? dialog.exec() : ExecOverActiveWindow(dialog)) == QDialog::Accepted;
}

bool DesktopPrompter::OpenInDesktop(const QString& path)
{
    return HasWindows() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopPrompter::ShowInFolder(const QString& file)
{
    return HasWindows() && (ShowItemsInFileManager(QDBusConnection::sessionBus(), file) ||
                            OpenInDesktop(QFileInfo(file).path()));
}

}  // namespace vexo
