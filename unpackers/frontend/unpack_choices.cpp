#include "unpackers/frontend/unpack_choices.h"

#include "core/platform/paths.h"

#include <QFileInfo>

namespace vexo {

ToolCommand UnpackChoices::CommandFor(const QString& setupFile) const
{
    ToolCommand tool(ProgramPath("innounp"));
    tool.Add("-y");
    if (!command.isEmpty())
        tool.Add(command);
    if (unattended)
        tool.Add("-b");
    if (quiet)
        tool.Add("-q");
    if (withEmbedded)
        tool.Add("-m");
    if (!password.isEmpty())
        tool.Add("-p" + password);
    if (!outputFolder.isEmpty())
        tool.AddPath(outputFolder, "-d");
    if (!sourceFolder.isEmpty())
        tool.AddPath(sourceFolder, "-c");
    if (knownVersionsOnly)
        tool.Add("-n");

    const QFileInfo setup(setupFile);
    tool.AddTyped(extraParameters).AddPath(setup.absoluteFilePath());
    if (!listFile.isEmpty())
        tool.AddPath(listFile, "@");
    tool.AddTyped(mask);
    // Without its folder the tool could not even start to say that the file is missing.
    if (QFileInfo::exists(setup.absolutePath()))
        tool.InFolder(setup.absolutePath());
    return tool;
}

QString WithoutQuotes(const QString& text)
{
    const bool quoted = text.size() >= 2 && text.startsWith('"') && text.endsWith('"');
    return quoted ? text.mid(1, text.size() - 2) : text;
}

}  // namespace vexo
