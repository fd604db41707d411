#pragma once

#include <QMainWindow>

class QLabel;

namespace vexo {

class CodeEdit;

/// The window of Quillotane: edits one script file, beside the list of the project's variables.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    EditorWindow();

    /// A file that does not exist yet is an empty script. False, after telling the user, when it cannot be
    /// read.
    bool Open(const QString& path);
    /// As the system or a user ends the program from outside, when nobody can be asked: saves the changes,
    /// closes and leaves every event loop. Should the save fail, the window says why and stays.
    void EndFromOutside();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateFileMenu(QToolBar& toolBar);
    void CreateEditMenu(QToolBar& toolBar);
    void CreateScriptMenu(QToolBar& toolBar);
    void CreateStatusBar();

    bool Save();
    void CheckSyntax();
    void InsertName(const QString& name);

    QString m_path;
    CodeEdit* m_code;
    QLabel* m_verdict;
    bool m_isEnding = false;
};

}  // namespace vexo
