#pragma once

#include "package/unpack/string_table.h"

#include <QStringList>

namespace vexo {

/// The command line of innounp. Switches stand before the package; all that follows it selects files.
struct UnpackOptions {
    enum class Command { Describe, List, Extract, ExtractFlat };

    Command command = Command::Describe;
    int languageId = kChineseLanguage;
    bool quiet = false;
    bool withEmbedded = false;
    bool knownVersionsOnly = false;
    bool overwrite = false;
    QString password;
    QString targetFolder;
    QString currentFolder;
    QString package;
    QStringList selectors;
    QStringList unknownSwitches;
};

UnpackOptions ParseUnpackOptions(QStringList arguments);

}  // namespace vexo
