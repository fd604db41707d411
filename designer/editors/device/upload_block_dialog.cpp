#include "designer/editors/device/upload_block_dialog.h"

#include "core/device/area.h"
#include "core/forms/number_box.h"
#include "designer/editors/device/block_limits.h"
#include "designer/editors/device/register_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace vexo {
namespace {

/// In the order of a block's first eight registers.
constexpr const char* kRegisterCaptions[] = {
    "Digital Input", "Digital Output", "Analog Input", "Analog Output", "Flag", "Analog Flag", "M",
    "Analog M",
};
constexpr int kMaxCommIdLength = 20;

/// As "I001 - I008".
QString DescribeItems(const CDeviceDataUploadObj& block, int slot)
{
    const GPRSCUSTOMREGISTER& definition = block.GetData()[static_cast<size_t>(slot)];
    if (!definition.enabled || definition.count < 1 || definition.start < 0)
        return {};
    const QString first = block.FormatSubDataName(slot, 0);
    return definition.count == 1 ? first
                                 : first + " - " + block.FormatSubDataName(slot, definition.count - 1);
}

}  // namespace

CUploadDataDefineItemDialog::CUploadDataDefineItemDialog(CDeviceDataUploadObj& block,
                                                         const QString& modelName, QWidget* parent)
    : FormDialog("upload block", tr("Data define"), parent)
    , m_block(block)
    , m_modelName(modelName)
    , m_commId(MakeWidget<QLineEdit>("identification", {}, block.GetCommID(), this))
{
    m_commId->setMaxLength(std::max(kMaxCommIdLength, static_cast<int>(block.GetCommID().size())));
    m_commId->setToolTip(tr("The text by which the controller identifies this block in its frames"));

    Rows().AddRow(tr("&Identification String"), m_commId);
    auto* grid = new QGridLayout;
    Body().addLayout(grid);
    grid->addWidget(new QLabel(tr("Address")), 0, 2);
    grid->addWidget(new QLabel(tr("Count")), 0, 3);
    grid->addWidget(new QLabel(tr("Items")), 0, 4);
    grid->setColumnMinimumWidth(4, fontMetrics().horizontalAdvance("AM000 - AM000 "));
    for (const char* caption : kRegisterCaptions)
        AddRow(*grid, tr(caption));
    Body().addStretch();
    UpdateControls();
}

void CUploadDataDefineItemDialog::AddRow(QGridLayout& grid, const QString& caption)
{
    const size_t slot = m_rows.size();
    const QString name = caption.toLower();
    const Row row{MakeWidget<QCheckBox>(name, {}, caption),
                  MakeWidget<QPushButton>("pick " + name, {}, tr("Address")),
                  MakeNumberBox(name + " address"), MakeNumberBox(name + " count"),
                  MakeWidget<QLabel>(name + " items", {})};
    m_rows.push_back(row);

    const GPRSCUSTOMREGISTER& definition = m_block.GetData()[slot];
    row.enabled->setChecked(definition.enabled);
    row.pick->setAutoDefault(false);
    // Any number as typed, for OK to refuse one out of range with the reason.
    ShowTypedNumber(*row.address, definition.start);
    ShowTypedNumber(*row.count, definition.count);

    int column = 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{row.enabled, row.pick, row.address, row.count, row.items})
        grid.addWidget(control, static_cast<int>(slot) + 1, column++);

    connect(row.enabled, &QCheckBox::toggled, this, &CUploadDataDefineItemDialog::UpdateControls);
    connect(row.pick, &QPushButton::clicked, this, [this, slot] { PickAddress(slot); });
    for (QSpinBox* number : {row.address, row.count})
        connect(number, &QSpinBox::valueChanged, this, &CUploadDataDefineItemDialog::UpdateControls);
}

CDeviceDataUploadObj::Registers CUploadDataDefineItemDialog::ReadRegisters() const
{
    CDeviceDataUploadObj::Registers registers = m_block.GetData();
    for (size_t slot = 0; slot < m_rows.size(); ++slot) {
        registers[slot].enabled = m_rows[slot].enabled->isChecked();
        registers[slot].start = m_rows[slot].address->value();
        registers[slot].count = m_rows[slot].count->value();
    }
    return registers;
}

void CUploadDataDefineItemDialog::UpdateControls()
{
    const CDeviceDataUploadObj::Registers registers = ReadRegisters();
    CDeviceDataUploadObj preview;
    preview.SetData(registers);
    for (size_t slot = 0; slot < m_rows.size(); ++slot) {
        const Row& row = m_rows[slot];
        for (QWidget* control : std::initializer_list<QWidget*>{row.pick, row.address, row.count})
            control->setEnabled(row.enabled->isChecked());
        // A run that the area cannot hold names no items; OK says why.
        const bool fits = FindFault(registers[slot], m_modelName).isEmpty();
        row.items->setText(fits ? DescribeItems(preview, static_cast<int>(slot)) : QString());
    }
}

void CUploadDataDefineItemDialog::PickAddress(size_t slot)
{
    const Area* area = FindUploadArea(m_block.GetData()[slot].type);
    if (!area)
        return;
    QSpinBox* address = m_rows[slot].address;
    CUploadDataDefineRegDialog dialog(*area, address->value(), m_modelName, this);
    if (dialog.DoModal())
        address->setValue(dialog.GetAddress());
}

bool CUploadDataDefineItemDialog::Commit()
{
    if (m_commId->text().isEmpty())
        return Refuse(tr("The [Identification String] CAN NOT be empty!"), m_commId);
    const CDeviceDataUploadObj::Registers registers = ReadRegisters();
    for (size_t slot = 0; slot < m_rows.size(); ++slot) {
        if (registers[slot].enabled && registers[slot].start < 0)
            return RefuseField(tr("An address is 0 or more."), m_rows[slot].address);
        const QString fault = FindFault(registers[slot], m_modelName);
        if (!fault.isEmpty())
            return RefuseField(fault, m_rows[slot].count);
    }
    if (!FitsOneFrame(m_commId->text(), registers))
        return Refuse(tr("The block does not fit one frame of %1 bytes.").arg(kMaxReplyLength), m_commId);

    m_block.SetCommID(m_commId->text());
    m_block.SetData(registers);
    return true;
}

}  // namespace vexo
