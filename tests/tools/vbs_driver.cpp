// vbs_driver FILE: runs one script, which has one more procedure, `Echo value`.
#include "core/platform/files.h"
#include "script/console_host.h"
#include "script/interpreter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace vexo::script;

    if (argc != 2) {
        std::fputs("usage: vbs_driver FILE\n", stderr);
        return 2;
    }
    QString reason;
    const std::optional<QString> source = vexo::ReadTextFile(QString::fromLocal8Bit(argv[1]), &reason);
    if (!source) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qUtf8Printable(reason));
        return 1;
    }

    ConsoleHost host;
    Interpreter interpreter(host);
    interpreter.DefineTextProcedure("Echo", ConsoleHost::PrintLine);
    const std::optional<ScriptError> error = interpreter.Run(*source);
    if (!error)
        return 0;
    std::fflush(stdout);
    std::fprintf(stderr, "line %d: %s\n", error->line, qUtf8Printable(error->description));
    return 1;
}
