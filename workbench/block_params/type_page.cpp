#include "workbench/block_params/type_page.h"

#include "core/forms/form_dialog.h"
#include "core/forms/form_layout.h"
#include "core/model/project.h"
#include "core/platform/prompts.h"
#include "workbench/block_params/block_names.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vexo {
namespace {

constexpr int kBlockCount = 512;

QString BlockName(int block)
{
    return block < 0 ? QString() : QString::asprintf("B%03lld", block + 1LL);
}

/// As "[B001][On-Delay][1]".
QString AutomaticCaption(const BlockAddress& address)
{
    return QString("[%1][%2][%3]")
        .arg(BlockName(address.block), GetBlockTypeName(address.type),
             QString::number(address.parameter + 1LL));
}

}  // namespace

CPropertyExtBlockParamType::CPropertyExtBlockParamType(const CProjectObj& project, QWidget* parent)
    : QWidget(parent)
    , m_caption(MakeWidget<QLineEdit>("caption", tr("The text on the button")))
    , m_typeAsCaption(MakeWidget<QCheckBox>("type as caption",
                                            tr("Name the button after its block and parameter"),
                                            tr("Block type &as caption")))
    , m_device(MakeWidget<QComboBox>("device", tr("The controller that runs the block")))
    , m_block(MakeWidget<QComboBox>("block", tr("The number of the block in the controller's program")))
    , m_type(MakeWidget<QComboBox>("block type", {}))
    , m_parameter(MakeWidget<QComboBox>("block parameter", {}))
{
    setObjectName("type page");
    for (const auto& device : project.GetDeviceObjs())
        m_device->addItem(device->GetDeviceName(), device->GetOnlyOneID());
    for (int block = 0; block < kBlockCount; ++block)
        m_block->addItem(BlockName(block));
    for (int index = 0; index < kBlockTypeCount; ++index)
        m_type->addItem(GetBlockTypeName(BlockParam_GetType(index)));
    for (QComboBox* list : {m_device, m_block, m_type})
        list->setCurrentIndex(-1);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins({});
    FormLayout(*columns)
        .AddRow(tr("&Caption"), m_caption)
        .AddRow(nullptr, m_typeAsCaption)
        .AddRow(tr("&Device"), m_device)
        .AddRow(tr("Block &No."), m_block)
        .AddRow(tr("Block &type"), m_type)
        .AddRow(tr("Block &parameter"), m_parameter);

    connect(m_device, &QComboBox::activated, this,
            [this] { m_address.deviceId = m_device->currentData().toString(); });
    connect(m_block, &QComboBox::activated, this, [this](int block) { m_address.block = block; });
    connect(m_type, &QComboBox::activated, this, [this](int index) {
        if (BlockParam_GetType(index) != m_address.type)
            ChooseParameter(BlockParam_GetType(index), 0);
    });
    connect(m_parameter, &QComboBox::activated, this, [this](int parameter) {
        if (parameter != m_address.parameter)
            ChooseParameter(m_address.type, parameter);
    });
}

void CPropertyExtBlockParamType::Load(const CDiagramBlockParam& element)
{
    m_address = element.GetBlockTypeNo();
    m_caption->setText(element.GetCaption());
    m_typeAsCaption->setChecked(element.GetBlocktypeAsCaption());
    m_device->setCurrentIndex(m_device->findData(m_address.deviceId));
    m_block->setCurrentIndex(m_address.block);
    m_type->setCurrentIndex(BlockParam_GetIndex(m_address.type));
    ListParameters();
}

void CPropertyExtBlockParamType::Store(CDiagramBlockParam& element)
{
    if (m_address != element.GetBlockTypeNo())
        element.SetBlockTypeNo(m_address.block, m_address.type, m_address.parameter, m_address.deviceId);
    if (!m_caption->isEnabled())
        return;

    const QString automatic = AutomaticCaption(m_address);
    if (m_typeAsCaption->isChecked() && !m_caption->text().contains(automatic)) {
        const QString question =
            tr("The caption does not match the current block parameters, replace it with new one?");
        if (m_caption->text().isEmpty() || Confirm(question))
            m_caption->setText(automatic);
    }
    element.SetBlocktypeAsCaption(m_typeAsCaption->isChecked());
    element.SetCaption(m_caption->text());
}

void CPropertyExtBlockParamType::EnableControls(bool address, bool caption)
{
    for (QComboBox* list : {m_device, m_block, m_type, m_parameter})
        list->setEnabled(address);
    m_caption->setEnabled(caption);
    m_typeAsCaption->setEnabled(caption);
}

void CPropertyExtBlockParamType::ListParameters()
{
    m_parameter->clear();
    for (int parameter = 0; parameter < BlockParam_GetParamCount(m_address.type); ++parameter)
        m_parameter->addItem(
            QString("%1[%2]").arg(parameter).arg(GetBlockParamName(m_address.type, parameter)));
    m_parameter->setCurrentIndex(m_address.parameter);
}

void CPropertyExtBlockParamType::ChooseParameter(int type, int parameter)
{
    m_address.parameter = parameter;
    if (std::exchange(m_address.type, type) != type)
        ListParameters();
    emit ParameterChanged();
}

}  // namespace vexo
