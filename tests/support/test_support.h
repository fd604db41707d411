#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"
#include "core/platform/prompts.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace vexo {

void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

/// The bytes written as "FF 00 1A".
QByteArray Hex(const char* digits);

/// Runs the event loop until `condition` holds; false when it still does not after `timeoutMs`.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 30'000);

/// The program folder that the build assembled. Tests only read from it.
QString BuiltProgramFolder();

/// A temporary folder that is the program folder while it exists. It holds copies of the shipped files and
/// links to the built programs and libraries, but no "Project/".
class ScratchProgramFolder
{
public:
    ScratchProgramFolder();
    ~ScratchProgramFolder();

    QString Path(const QString& name = {}) const;
    /// Writes a file, with the folders above it, and returns its path.
    QString Write(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

/// Answers prompts while it exists, and records them. What it has no answer for, it cancels.
class ScriptedPrompter : public Prompter
{
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    QStringList Texts() const;

    Answer Show(const Message& message) override;
    QString ChooseFile(const FileRequest& request) override;
    bool Run(QDialog& dialog) override;
    bool OpenInDesktop(const QString& path) override;

    /// For the next messages that offer a choice.
    std::deque<Answer> answers;
    std::deque<QString> files;
    /// Each works the next dialog as a user would, up to its OK or Cancel.
    std::deque<std::function<void(QDialog&)>> dialogs;

    std::vector<Message> messages;
    QStringList openedInDesktop;
    /// Whether the desktop has a program for what is opened in it.
    bool desktopOpens = true;

private:
    Prompter* m_previous;
};

}  // namespace vexo
