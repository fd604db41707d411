#pragma once

#include "core/platform/prompts.h"

namespace vexo {

/// Asks with Qt's dialogs over the active window. A program without windows prints its messages and cancels.
class DesktopPrompter : public Prompter
{
public:
    Answer Show(const Message& message) override;
    QString ChooseFile(const FileRequest& request) override;
    bool Run(QDialog& dialog) override;
    bool OpenInDesktop(const QString& path) override;
    bool ShowInFolder(const QString& file) override;
};

}  // namespace vexo
