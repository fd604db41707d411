#include "core/platform/paths.h"
#include "tests/support/test_support.h"

#include <QTemporaryDir>

#ifdef VEXO_TESTS_HAVE_WINDOWS
#include "core/widgets/application.h"

#include <QApplication>
#else
#include "core/platform/application.h"

#include <QGuiApplication>
#endif

/// Runs the tests without a display, away from the user's settings, and with nobody to answer prompts.
int main(int argc, char** argv)
{
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VEXO_TEST_PLATFORM", "offscreen").toUtf8());

    testing::InitGoogleTest(&argc, argv);
#ifdef VEXO_TESTS_HAVE_WINDOWS
    const QApplication application(argc, argv);
    vexo::SetUpApplication("tests");
#else
    const QGuiApplication application(argc, argv);
    vexo::SetUpProgram("tests");
#endif
    vexo::SetProgramFolder(vexo::BuiltProgramFolder());
    const vexo::ScriptedPrompter prompter;
    return RUN_ALL_TESTS();
}
