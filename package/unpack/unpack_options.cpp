#include "package/unpack/unpack_options.h"

namespace vexo {

namespace {

bool ApplyPlainSwitch(UnpackOptions& options, const QString& name)
{
    if (name == "-v")
        options.command = UnpackOptions::Command::List;
    else if (name == "-x")
        options.command = UnpackOptions::Command::Extract;
    else if (name == "-e")
        options.command = UnpackOptions::Command::ExtractFlat;
    else if (name == "-q")
        options.quiet = true;
    else if (name == "-m")
        options.withEmbedded = true;
    else if (name == "-n")
        options.knownVersionsOnly = true;
    else if (name == "-y")
        options.overwrite = true;
    else
        return name == "-b";  // The tool never asks, so every run is unattended.
    return true;
}

bool ApplyValueSwitch(UnpackOptions& options, const QString& name, const QString& value)
{
    if (name == "-p")
        options.password = value;
    else if (name == "-d")
        options.targetFolder = value;
    else if (name == "-c")
        options.currentFolder = value;
    else if (name == "-l")
        options.languageId = value.toInt();
    else
        return false;
    return true;
}

}  // namespace

UnpackOptions ParseUnpackOptions(QStringList arguments)
{
    UnpackOptions options;
    while (!arguments.isEmpty() && arguments.first().startsWith('-')) {
        const QString argument = arguments.takeFirst();
        if (!ApplyPlainSwitch(options, argument) &&
            !ApplyValueSwitch(options, argument.left(2), argument.mid(2)))
            options.unknownSwitches << argument;
    }
    options.package = arguments.value(0);
    options.selectors = arguments.mid(1);
    return options;
}

}  // namespace vexo
