#pragma once

#include "package/tools/tool_command.h"

namespace vexo {

/// What the user has chosen for the next run of the unpack tool. An empty text leaves its part out.
struct UnpackChoices {
    QString command = "-x";
    bool unattended = false;
    bool quiet = false;
    bool withEmbedded = false;
    bool knownVersionsOnly = false;
    QString password;
    QString outputFolder;
    QString sourceFolder;
    QString extraParameters;
    QString listFile;
    /// Masks split at blanks outside double quotes, as on a command line.
    QString mask;

    /// The tool works in the folder of the setup file.
    ToolCommand CommandFor(const QString& setupFile) const;
};

/// The text without the pair of double quotes that encloses it, if there is one.
QString WithoutQuotes(const QString& text);

}  // namespace vexo
