#include "compile/package_form.h"
#include "compile/script_template.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

TEST(ScriptTemplate, RewritesLinesThatStartWithAKey)
{
    const PackageForm form{.projectFile = "/p/a;b.bin",
                           .projectName = "Line 1\r\n[Files]",
                           .version = "7.1",
                           .companyWebsite = "example.org"};
    const std::pair<const char*, const char*> cases[] = {
        {"", "\n"},
        {"; comment\r\n[Setup]\r\n", "\n[Setup]\n"},
        {"AppName=Demo", "AppName=Line 1  [Files]\n"},
        {"AppVersion=3", "AppVersion=7.1\n"},
        {"AppPublisher=x", "AppPublisher=Unknow\n"},
        {"AppPublisherURL=", "AppPublisherURL=example.org\n"},
        {"DefaultDirName=", "DefaultDirName={pf}\\vexoPlant\\Publish\n"},
        {"UserAppName=kept", "UserAppName=kept\n"},
        {"Source_Prj: DestDir: {app}", "Source: \"/p/a;b.bin\"; DestDir: {app}\n"},
        {"Source:bin\\*; DestDir: {app}", "Source: /opt/my suite/bin\\*; DestDir: {app}\n"},
        {"Filename_URL: {app}\\", "Filename: {app}\\example.org\n"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(FillScriptTemplate(line, form, "/opt/my suite/"), expected) << line;
}

TEST(PackageForm, DerivesTheProjectName)
{
    const std::pair<const char*, const char*> cases[] = {{"/plants.bin/Line1.vxpj", "Line1"},
                                                         {"C:\\x\\Demo.BIN", "Demo"},
                                                         {"/x/.bin", ".bin"},
                                                         {"a.txt", "a.txt"}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ProjectNameFromPath(path), name);
}

}  // namespace
}  // namespace vexo
