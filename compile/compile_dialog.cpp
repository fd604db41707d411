#include "compile/compile_dialog.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/widgets/window_placement.h"
#include "package/converter/prismaturnelle_dll.h"
#include "package/tools/log_view.h"

#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vexo {

namespace {

constexpr char kSettingsFile[] = "Compile.ini";
constexpr char kHandOverFile[] = "Temp/compile.tmp";
constexpr char kBeginText[] = "Compile begin ......\n   \n";
constexpr int kProgressStepMs = 1000;

}  // namespace

CompileDialog::CompileDialog()
    : m_log(new LogView)
    , m_progress(new QProgressBar)
{
    setObjectName("compileDialog");
    setWindowTitle("Compile");
    m_log->setPlainText(kBeginText);
    m_progress->setObjectName("progress");
    m_progress->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateForm());
    layout->addWidget(m_log, 1);
    layout->addWidget(m_progress);
    layout->addLayout(CreateButtons());
    PlaceFirstWindow(*this, {660, 580});
    // Like the other dialogs it keeps its size, and so has no handle to change it.
    setFixedSize(size());

    connect(&m_progressTimer, &QTimer::timeout, this, &CompileDialog::StepProgress);
    connect(&m_build, &PackageBuild::OutputReceived, m_log, &LogView::Append);
    connect(&m_build, &PackageBuild::Finished, this, &CompileDialog::EndBuild);
    LoadForm();
    ReadHandOver();
}

CompileDialog::~CompileDialog()
{
    QFile::remove(ProgramPath(kHandOverFile));
}

QFormLayout* CompileDialog::CreateForm()
{
    auto* form = new QFormLayout;
    form->addRow(CreateButton("&Project file", "browseProject", &CompileDialog::BrowseProject),
                 CreateEdit(&PackageForm::projectFile, "projectFile", "The project that the station runs"));
    form->addRow("Project &name:", CreateEdit(&PackageForm::projectName, "projectName",
                                              "The name of the package and of its menu entry"));
    form->addRow("Cap&tion:",
                 CreateEdit(&PackageForm::caption, "caption", "The title of the station's window"));
    form->addRow("&Version:", CreateEdit(&PackageForm::version, "version", "The version of the package"));
    form->addRow("Co&mpany:", CreateEdit(&PackageForm::company, "company", "Who publishes the package"));
    form->addRow("Company &website:",
                 CreateEdit(&PackageForm::companyWebsite, "companyWebsite", "The publisher's web address"));
    form->addRow(
        CreateButton("Output &directory", "browseOutputFolder", &CompileDialog::BrowseOutputFolder),
        CreateEdit(&PackageForm::outputFolder, "outputFolder", "The folder that receives the package"));
    form->addRow("Output &file name:", CreateEdit(&PackageForm::outputName, "outputName",
                                                  "The package's file name, without \".run\""));
    form->addRow(
        CreateButton("&License file", "browseLicense", &CompileDialog::BrowseLicense),
        CreateEdit(&PackageForm::licenseFile, "licenseFile", "A text that is shown before installing"));
    return form;
}

QLayout* CompileDialog::CreateButtons()
{
    m_create = CreateButton("&Create", "create", &CompileDialog::Create);
    m_create->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(CreateButton("&About Compile...", "about", &CompileDialog::ShowAbout));
    row->addStretch();
    row->addWidget(m_create);
    row->addWidget(CreateButton("E&xit", "exit", &CompileDialog::accept));
    return row;
}

QLineEdit* CompileDialog::CreateEdit(Field field, const char* name, const QString& toolTip)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setToolTip(toolTip);
    m_edits.emplace_back(field, edit);
    return edit;
}

QPushButton* CompileDialog::CreateButton(const QString& text, const char* name,
                                         void (CompileDialog::*action)())
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(fontMetrics().horizontalAdvance("__Output directory__"));
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void CompileDialog::LoadForm()
{
    const PackageForm form = PackageForm::Load(ProgramPath(kSettingsFile));
    for (const auto& [field, edit] : m_edits)
        edit->setText(form.*field);
    SetProjectFile(form.projectFile);
}

void CompileDialog::ReadHandOver()
{
    const QString file = ProgramPath(kHandOverFile);
    const QString path = ReadTextFile(file).value_or(QString()).remove('\r').remove('\n');
    QFile::remove(file);
    if (path.isEmpty())
        return;
    SetProjectFile(path);
    if (Form().projectName.isEmpty())
        SetField(&PackageForm::projectName, ProjectNameFromPath(path));
}

PackageForm CompileDialog::Form() const
{
    PackageForm form;
    for (const auto& [field, edit] : m_edits)
        form.*field = edit->text().trimmed();
    return form;
}

void CompileDialog::SetField(Field field, const QString& text)
{
    for (const auto& [editedField, edit] : m_edits) {
        if (editedField == field)
            edit->setText(text);
    }
}

void CompileDialog::SetProjectFile(const QString& path)
{
    if (!path.endsWith(".vxpj", Qt::CaseInsensitive))
        return SetField(&PackageForm::projectFile, path);

    const QString published = CPrismaturnelleDll().ConvertToBin(path);
    SetField(&PackageForm::projectFile, published);
    if (published.isEmpty())
        ShowError(ConversionFailure(path), "ERR");
    else
        ShowInformation(QString("The file %1 convert to %2").arg(path, published));
}

void CompileDialog::BrowseProject()
{
    const QString path =
        ChooseFileToOpen("Project file", GetProgramFolder(), "vexoPlant Project Files(*.vxpj);;All file(*)");
    if (path.isEmpty())
        return;
    SetProjectFile(path);
    SetField(&PackageForm::projectName, ProjectNameFromPath(path));
}

void CompileDialog::BrowseOutputFolder()
{
    if (const QString path = ChooseFolder("Output directory", Form().outputFolder); !path.isEmpty())
        SetField(&PackageForm::outputFolder, path);
}

void CompileDialog::BrowseLicense()
{
    const QString path = ChooseFileToOpen("License file", GetProgramFolder(),
                                          "vexoPlant Project License Files(*.txt);;All file(*)");
    if (path.isEmpty())
        return;
    // The compiler finds a bare name only in the program folder.
    const QFileInfo file(path);
    SetField(&PackageForm::licenseFile, file.dir() == QDir(GetProgramFolder()) ? file.fileName() : path);
}

void CompileDialog::ShowAbout()
{
    ShowInformation("Compile Version 1.0", "About Compile");
}

void CompileDialog::Create()
{
    const PackageForm form = Form();
    if (const QString problem = form.Check(); !problem.isEmpty())
        return ShowError(problem, "ERR");

    m_log->setPlainText(kBeginText);
    if (!form.Save(ProgramPath(kSettingsFile)))
        m_log->Append(QString("Warning: %1 cannot be written.\n").arg(kSettingsFile));
    m_create->setEnabled(false);
    m_progress->setValue(0);
    m_progressTimer.start(kProgressStepMs);
    m_build.Start(form);
}

void CompileDialog::StepProgress()
{
    // The compiler does not tell how far it is, so the bar goes round: 0, 4, 9 ... 94, 0.
    constexpr int kStep = 5;
    constexpr int kLast = 94;
    const int value = m_progress->value();
    m_progress->setValue(value >= kLast ? 0 : (value + 1) / kStep * kStep + kStep - 1);
}

void CompileDialog::EndBuild(const QString& failure)
{
    m_progressTimer.stop();
    m_create->setEnabled(true);
    if (failure.isEmpty()) {
        m_progress->setValue(m_progress->maximum());
        m_log->Append("\n\nCompile End......\n\n");
        return;
    }
    m_progress->setValue(0);
    m_log->Append('\n' + failure + "\n\nCompile failed.\n");
    ShowError(failure, "ERR");
}

}  // namespace vexo
