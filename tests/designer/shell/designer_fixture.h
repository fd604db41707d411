#pragma once

#include "core/diagram/canvas/flowchart_editor.h"
#include "designer/shell/draftor_app.h"
#include "designer/shell/main_frame.h"
#include "designer/shell/screen/screen_editor.h"
#include "examples/plant/example_plant.h"
#include "examples/simulator/simulator.h"
#include "tests/workbench/form_driver.h"

#include <QTreeWidget>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtWidgets/qtestsupport_widgets.h>

namespace vexo::designer {

/// The designer's window in a scratch program folder, with a new project on its first screen.
class Designer : public testing::Test
{
protected:
    void SetUp() override
    {
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, 30'000));
        Do("new");
    }

    void Do(const QString& command)
    {
        auto& action = form::Find<QAction>(frame, command);
        ASSERT_TRUE(action.isEnabled()) << command;
        action.trigger();
    }

    /// Confirms the next dialog, after typing into the fields of those names.
    void WillEnter(const std::map<QString, QString>& texts = {})
    {
        prompter.dialogs.emplace_back([texts](QDialog& dialog) {
            for (const auto& [field, text] : texts)
                form::Type(dialog, field, text);
            form::PressOk(dialog);
        });
    }

    QString SaveAs(const QString& name)
    {
        prompter.files = {folder.Path(name)};
        Do("save as");
        return folder.Path(name);
    }

    /// Leaves a saved project for the example plant, which talks to this simulator.
    void OpenExample(Simulator& simulator)
    {
        CProjectObj example;
        BuildExamplePlant(example, simulator.Listen());
        ASSERT_TRUE(example.Store(folder.Path("example.vxpj")));
        SaveAs("first.vxpj");
        WillEnter();  // the logout from the new project
        WillEnter();  // the login to the example
        frame.OpenProjectFile(folder.Path("example.vxpj"));
        ASSERT_TRUE(prompter.dialogs.empty());
    }

    CProjectObj& Project() const { return *frame.GetProject(); }
    CDiagramEditor& Canvas() const { return frame.GetActiveEditor()->GetCanvas(); }
    QTreeWidget& Tree() const { return form::Find<QTreeWidget>(frame, "project tree"); }

    void ChooseInTree(const QString& text) const
    {
        Tree().setCurrentItem(Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    }

    void Click(QPoint point) const { QTest::mouseClick(Canvas().viewport(), Qt::LeftButton, {}, point); }

    void Place(const QString& tool, QPoint point)
    {
        Do(tool + " tool");
        Click(point);
        Do("selection");
    }

    /// A shell script stands in for a program that the designer waits for.
    void ReplaceProgram(const QString& name, const QByteArray& commands) const
    {
        QFile::remove(folder.Path(name));
        QFile::setPermissions(folder.Write(name, "#!/bin/sh\n" + commands),
                              QFile::ReadOwner | QFile::ExeOwner);
    }

    ScratchProgramFolder folder;
    ScriptedPrompter prompter;
    CVexoDraftorApp app;
    CMainFrame frame{app};
};

}  // namespace vexo::designer
