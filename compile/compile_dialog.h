#pragma once

#include "compile/package_build.h"

#include <QDialog>
#include <QTimer>

#include <vector>

class QFormLayout;
class QLineEdit;
class QProgressBar;

namespace vexo {

class LogView;

/// The only window of Compile: the package's form above the log of its build.
class CompileDialog : public QDialog
{
public:
    /// Fills the form from "Compile.ini", and takes over the project that the designer has handed over.
    CompileDialog();
    ~CompileDialog() override;

private:
    using Field = QString PackageForm::*;

    QFormLayout* CreateForm();
    QLayout* CreateButtons();
    QLineEdit* CreateEdit(Field field, const char* name, const QString& toolTip);
    QPushButton* CreateButton(const QString& text, const char* name, void (CompileDialog::*action)());

    void LoadForm();
    void ReadHandOver();
    PackageForm Form() const;
    void SetField(Field field, const QString& text);
    void SetProjectFile(const QString& path);

    void BrowseProject();
    void BrowseOutputFolder();
    void BrowseLicense();
    void ShowAbout();

    void Create();
    void StepProgress();
    void EndBuild(const QString& failure);

    std::vector<std::pair<Field, QLineEdit*>> m_edits;
    LogView* m_log;
    QProgressBar* m_progress;
    QPushButton* m_create = nullptr;
    QTimer m_progressTimer;
    PackageBuild m_build;
};

}  // namespace vexo
