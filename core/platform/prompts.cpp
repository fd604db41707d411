#include "core/platform/prompts.h"

#include "core/platform/desktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <utility>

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

/// Asks with Qt's dialogs. A program without windows prints its messages and cancels.
class DesktopPrompter : public Prompter
{
public:
    Answer Show(const Message& message) override
    {
        if (!HasWindows()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
            return Answer::Cancel;
        }
        const QString caption = message.caption.isEmpty() ? QApplication::applicationName() : message.caption;
        QMessageBox box(ToQt(message.icon), caption, message.text, ToQt(message.buttons));
        box.setObjectName("messageBox");
        box.setTextFormat(Qt::PlainText);
        return ToAnswer(ExecOverActiveWindow(box));
    }

    QString ChooseFile(const FileRequest& request) override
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
        return ExecOverActiveWindow(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0)
                                                                 : QString();
    }

    bool Run(QDialog& dialog) override
    {
        return (dialog.parentWidget() ? dialog.exec() : ExecOverActiveWindow(dialog)) == QDialog::Accepted;
    }

    bool OpenInDesktop(const QString& path) override
    {
        return HasWindows() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    bool ShowInFolder(const QString& file) override
    {
        return HasWindows() && (ShowItemsInFileManager(QDBusConnection::sessionBus(), file) ||
                                OpenInDesktop(QFileInfo(file).path()));
    }
};

Prompter* installedPrompter = nullptr;

}  // namespace

Prompter& GetPrompter()
{
    static DesktopPrompter desktop;
    return installedPrompter ? *installedPrompter : desktop;
}

Prompter* SetPrompter(Prompter* prompter)
{
    return std::exchange(installedPrompter, prompter);
}

void ShowInformation(const QString& text, const QString& caption)
{
    GetPrompter().Show({text, caption, MessageIcon::Information});
}

void ShowWarning(const QString& text, const QString& caption)
{
    GetPrompter().Show({text, caption, MessageIcon::Warning});
}

void ShowError(const QString& text, const QString& caption)
{
    GetPrompter().Show({text, caption, MessageIcon::Error});
}

Answer Ask(const QString& text, const QString& caption, Buttons buttons)
{
    return GetPrompter().Show({text, caption, MessageIcon::Question, buttons});
}

bool Confirm(const QString& text, const QString& caption)
{
    return Ask(text, caption, Buttons::YesNo) == Answer::Yes;
}

QString ChooseFileToOpen(const QString& caption, const QString& path, const QString& filter)
{
    return GetPrompter().ChooseFile({FileRequest::Kind::Open, caption, path, filter, {}});
}

QString ChooseFileToSave(const QString& caption, const QString& path, const QString& filter,
                         const QString& defaultSuffix)
{
    return GetPrompter().ChooseFile({FileRequest::Kind::Save, caption, path, filter, defaultSuffix});
}

QString ChooseFolder(const QString& caption, const QString& path)
{
    return GetPrompter().ChooseFile({FileRequest::Kind::Folder, caption, path, {}, {}});
}

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName("colorDialog");
    return RunDialog(dialog) ? std::optional(dialog.currentColor()) : std::nullopt;
}

std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent)
{
    QFontDialog dialog(initial, parent);
    dialog.setObjectName("fontDialog");
    return RunDialog(dialog) ? std::optional(dialog.currentFont()) : std::nullopt;
}

bool RunDialog(QDialog& dialog)
{
    return GetPrompter().Run(dialog);
}

bool Prompter::ShowInFolder(const QString& file)
{
    return OpenInDesktop(QFileInfo(file).path());
}

bool OpenInDesktop(const QString& path)
{
    return GetPrompter().OpenInDesktop(path);
}

}  // namespace vexo
