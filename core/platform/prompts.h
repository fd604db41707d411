#pragma once

#include <QString>

class QDialog;

// Everything that stops and asks the user. Main thread only. Timers keep firing meanwhile.
namespace vexo {

enum class MessageIcon { Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;     ///< shown as plain text
    QString caption;  ///< empty for the program's name
    MessageIcon icon = MessageIcon::Information;
    Buttons buttons = Buttons::Ok;
};

struct FileRequest {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString caption;
    QString path;    ///< the folder or file to start at
    QString filter;  ///< as "Projects (*.vxpj);;All files (*)"
    QString defaultSuffix;
};

/// Puts questions to the user. `SetUpApplication` installs one that asks with dialogs, and tests one that
/// answers by itself.
class Prompter
{
public:
    virtual ~Prompter() = default;

    virtual Answer Show(const Message& message) = 0;
    /// Empty when cancelled.
    virtual QString ChooseFile(const FileRequest& request) = 0;
    /// Runs a modal dialog and tells whether it was accepted.
    virtual bool Run(QDialog& dialog) = 0;
    /// Hands a file or folder to the desktop.
    virtual bool OpenInDesktop(const QString& path) = 0;
    /// Shows the folder of an existing file with the file selected; by default it only opens the folder.
    virtual bool ShowInFolder(const QString& file);
};

Prompter& GetPrompter();
/// Installs `prompter`, or with null the one that prints each message and cancels, and returns the one that
/// was installed.
Prompter* SetPrompter(Prompter* prompter);

void ShowInformation(const QString& text, const QString& caption = {});
void ShowWarning(const QString& text, const QString& caption = {});
void ShowError(const QString& text, const QString& caption = {});
Answer Ask(const QString& text, const QString& caption, Buttons buttons);
/// Whether the user answered a yes-or-no question with yes.
bool Confirm(const QString& text, const QString& caption = {});

/// These three return an empty text when cancelled.
QString ChooseFileToOpen(const QString& caption, const QString& path, const QString& filter);
QString ChooseFileToSave(const QString& caption, const QString& path, const QString& filter,
                         const QString& defaultSuffix = {});
QString ChooseFolder(const QString& caption, const QString& path);

/// Use this in place of `QDialog::exec`.
bool RunDialog(QDialog& dialog);
bool OpenInDesktop(const QString& path);

}  // namespace vexo
