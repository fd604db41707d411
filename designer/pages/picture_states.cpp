#include "designer/pages/picture_states.h"

#include "core/elements/pictures/multi_state_bitmap.h"
#include "core/platform/prompts.h"
#include "designer/pages/builder/choosers.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vexo {

CBitmapLogicDialog::CBitmapLogicDialog(const CProjectObj& project, const MULTILOGICBITMAP& state,
                                       QWidget* parent)
    : FormDialog("picture state", tr("Bitmap logic"), parent)
    , m_logic(MakeWidget<QLineEdit>("logic", tr("The picture shows while this formula holds"), state.logic))
    , m_file(MakeWidget<QLineEdit>("file", tr("A picture of the folder Bitmap"), state.file))
{
    m_logic->setMinimumWidth(320);
    Rows()
        .AddRow(tr("&Logic:"), WithChooser(m_logic, FormulaChooser(project)))
        .AddRow(tr("&File:"), WithChooser(m_file, PictureChooser(kStatePictureExtensions)));
}

QWidget* CBitmapLogicDialog::WithChooser(QLineEdit* edit, const TextChooser& chooser)
{
    QAbstractButton* button = MakeBrowseButton("choose " + edit->objectName(), tr("Choose"));
    connect(button, &QAbstractButton::clicked, this, [this, edit, chooser] {
        if (const std::optional<QString> chosen = chooser(this, edit->text()))
            edit->setText(*chosen);
    });
    return MakeFieldRow({edit, button});
}

MULTILOGICBITMAP CBitmapLogicDialog::GetState() const
{
    return {m_logic->text(), m_file->text()};
}

PictureStatesField::PictureStatesField(const CProjectObj& project, Binding<PictureStates> binding)
    : GridField("state list",
                {{"Index", 50, TextGrid::Column::Look::Index}, {"Condition", 373}, {"File", 200}},
                [this](int row, int column) { return GetCell(row, column); })
    , m_project(project)
    , m_binding(std::move(binding))
    , m_states(m_binding.get())
{
    m_states.resize(CDrawBitmapMulti::kMaxStates);
    ShowRows(m_states.size(), -1);

    AddButton("Add", [this] { Add(); });
    AddButton("Edit", [this] { Edit(Grid().GetChosenRow()); });
    AddButton("Delete", [this] { Delete(Grid().GetChosenRow()); });
    AddMoveButtons([this](int row, int other) {
        std::swap(m_states[row], m_states[other]);
        Store(other);
    });
    connect(&Grid(), &TextGrid::doubleClicked, this, [this](const QModelIndex& cell) { Edit(cell.row()); });
}

QString PictureStatesField::GetCell(int row, int column) const
{
    return QStringList{QString::number(row + 1), m_states[row].logic, m_states[row].file}.at(column);
}

void PictureStatesField::Add()
{
    const auto vacant = std::ranges::find(m_states, MULTILOGICBITMAP{});
    if (vacant != m_states.end())
        Edit(static_cast<int>(vacant - m_states.begin()));
}

void PictureStatesField::Edit(int row)
{
    if (row < 0)
        return;
    CBitmapLogicDialog dialog(m_project, m_states[row], this);
    if (!dialog.DoModal() || dialog.GetState() == MULTILOGICBITMAP{})
        return;
    m_states[row] = dialog.GetState();
    Store(row);
}

void PictureStatesField::Delete(int row)
{
    if (row < 0) {
        ShowError("Must select record to delete!", kRefusalCaption);
        return;
    }
    if (!Confirm(QString("Delete [%1],[%2],[%3] ?").arg(GetCell(row, 0), GetCell(row, 1), GetCell(row, 2))))
        return;
    m_states.erase(m_states.begin() + row);
    m_states.emplace_back();
    Store(row);
}

void PictureStatesField::Store(int currentRow)
{
    m_binding.set(this, m_states);
    ShowRows(m_states.size(), currentRow);
}

}  // namespace vexo
