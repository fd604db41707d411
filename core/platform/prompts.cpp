#include "core/platform/prompts.h"

#include <QFileInfo>

#include <cstdio>
#include <utility>

namespace vexo {
namespace {

/// What a program has until it sets up its windows: it prints each message and cancels every question.
class WindowlessPrompter : public Prompter
{
public:
    Answer Show(const Message& message) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
        return Answer::Cancel;
    }

    QString ChooseFile(const FileRequest& /*request*/) override { return {}; }

    bool Run(QDialog& /*dialog*/) override { return false; }

    bool OpenInDesktop(const QString& /*path*/) override { return false; }

    bool ShowInFolder(const QString& /*file*/) override { return false; }
};

Prompter* installedPrompter = nullptr;

}  // namespace

Prompter& GetPrompter()
{
    static WindowlessPrompter windowless;
    return installedPrompter ? *installedPrompter : windowless;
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
