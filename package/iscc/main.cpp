#include "package/compiler/installer_writer.h"
#include "package/compiler/setup_script.h"
#include "package/format/interruption.h"

#include <QTextStream>

using namespace vexo;

int main(int argc, char* argv[])
{
    QTextStream out(stdout);
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "Usage: iscc SCRIPT\nCompiles a setup script into a self-extracting installer.\n";
        return 1;
    }

    CatchInterruptions();
    try {
        const PackagePlan plan = PlanPackage(QString::fromUtf8(argv[1]));
        WriteInstaller(plan, [&](const QString& path) { out << "Compressing: " << path << Qt::endl; });
        for (const QString& warning : plan.warnings)
            out << "Warning: " << warning << '\n';
        out << "\nThe setup package is " << plan.outputFile << '\n';
        return 0;
    } catch (const CompileError& error) {
        errors << "Error: " << error.message << '\n';
    } catch (const PackageError&) {
        errors << "Error: The compiler was interrupted.\n";
    }
    return 2;
}
