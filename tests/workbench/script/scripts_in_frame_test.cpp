#include "core/engine/win_app.h"
#include "core/model/project.h"
#include "tests/support/test_support.h"
#include "workbench/shell/workbench_frame.h"

#include <QAction>

namespace vexo {
namespace {

class Frame : public WorkbenchFrame
{
public:
    using WorkbenchFrame::WorkbenchFrame;

private:
    void OnExitAction() override {}
};

TEST(ScriptsInAFrame, CountFireAndStopWithTheRun)
{
    const ScratchProgramFolder folder;
    const ScriptedPrompter prompter;
    CVexoWinApp app;
    Frame frame(app, {});
    frame.Engine().SetProject(std::make_unique<CProjectObj>());
    CProjectObj& project = *frame.GetProject();
    VariableList variables;
    for (const char* name : {"Level", "Fired"})
        variables.push_back(std::make_unique<CVariableObj>(name));
    project.VariableDefine({}, variables);
    project.AddScript("Count", {.enabled = true, .periodic = true, .onCondition = false, .period = 100})
        ->SetScript({"Level = Level + 1"});
    project
        .AddScript("Hang", {.enabled = true, .periodic = false, .onCondition = true, .condition = "Level>2"})
        ->SetScript({"Fired = Level", "Do : Loop"});

    // The second run shows that the first has let its thread go.
    for (int run = 0; run < 2; ++run) {
        frame.Commands().toggleRun->trigger();
        EXPECT_EQ(project.GetVariableValue("Fired"), 0);
        ASSERT_TRUE(WaitFor([&] { return project.GetVariableValue("Fired") >= 3; }));
        frame.Commands().toggleRun->trigger();
        EXPECT_FALSE(frame.IsRuning());
    }
    EXPECT_EQ(prompter.Texts(), QStringList());
}

}  // namespace
}  // namespace vexo
