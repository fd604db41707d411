#include "workbench/selection/window_dialog.h"

#include "core/model/project.h"

#include <QComboBox>

namespace vexo {

CSelectViewDevDialog::CSelectViewDevDialog(const CProjectObj& project, Mode mode, QWidget* parent)
    : FormDialog("window selection", mode == Mode::Windows ? tr("select window") : tr("select device"),
                 parent)
    , m_names(MakeWidget<QComboBox>("names", tr("What to show")))
{
    const bool listsWindows = mode == Mode::Windows;
    m_names->addItems(listsWindows ? project.GetViewerNameArray() : project.GetDeviceNameArray());
    Rows().AddRow(listsWindows ? tr("&Windows") : tr("&Devices"), m_names);
}

void CSelectViewDevDialog::SetName(const QString& name)
{
    m_names->setCurrentIndex(std::max(m_names->findText(name, Qt::MatchFixedString), 0));
}

QString CSelectViewDevDialog::GetName() const
{
    return m_names->currentText();
}

}  // namespace vexo
