#include "designer/editors/device/scan_block_dialog.h"

#include "core/device/area.h"
#include "core/engine/formquestra_dll.h"
#include "core/forms/number_box.h"
#include "designer/editors/device/block_limits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

namespace vexo {
namespace {

struct AreaChoice {
    const char* area;
    const char* caption;
    int countLimit;
};

constexpr AreaChoice kAreaChoices[] = {
    {"I", "Input", 16},        {"Q", "Output", 10},
    {"AI", "Analog input", 8}, {"AQ", "Analog output", 8},
    {"F", "Flag", 512},        {"AF", "Analog flag", 16},
    {"M", "M", 512},           {"AM", "AM", 16},
    {"REG", "Register", 16},   {"COMMSTATUS", "Communication status", 16},
};

int CountLimitOf(const QString& area)
{
    for (const AreaChoice& choice : kAreaChoices) {
        if (area == choice.area)
            return choice.countLimit;
    }
    return 1;
}

}  // namespace

CChangeDeviceDataDlg::CChangeDeviceDataDlg(const DEVICEDATAITEM& block, const QString& modelName,
                                           QWidget* parent)
    : FormDialog("scan block", tr("data"), parent)
    , m_block(block)
    , m_storedCount(block.count)
    , m_modelName(modelName)
    , m_model(CFormquestraDLL().GetConfigOrDefault(modelName))
    , m_module(MakeWidget<QComboBox>("module", {}))
    , m_address(MakeWidget<QComboBox>("address", {}))
    , m_count(MakeNumberBox("count"))
    , m_priority(MakeWidget<QComboBox>("priority", {}))
{
    m_module->addItem(tr("CPU"));
    for (int module = 1; module <= m_model.digitalModules; ++module)
        m_module->addItem(tr("Ext.%1").arg(module));
    m_address->setToolTip(tr("The first item of the block"));
    m_priority->addItems({tr("High"), tr("Middle"), tr("Low")});
    m_priority->setToolTip(tr("At the fastest speed, a block of higher priority is polled more often"));

    Body().addWidget(BuildAreaGroup());
    Rows()
        .AddRow(tr("CPU/&Ext"), m_module)
        .AddRow(tr("&Address"), m_address)
        .AddRow(tr("&Count"), m_count)
        .AddRow(tr("&Priority"), m_priority);

    connect(m_module, &QComboBox::activated, this, &CChangeDeviceDataDlg::ChangeModule);
    connect(m_address, &QComboBox::activated, this, [this](int start) { m_block.start = start; });
    connect(m_count, &QSpinBox::valueChanged, this, [this](int count) { m_block.count = count; });
    connect(m_priority, &QComboBox::activated, this, [this](int priority) { m_block.priority = priority; });
    ShowBlock();
}

QGroupBox* CChangeDeviceDataDlg::BuildAreaGroup()
{
    auto* group = new QGroupBox(tr("Data type"));
    auto* grid = new QGridLayout(group);
    for (const AreaChoice& choice : kAreaChoices) {
        auto* radio = MakeWidget<QRadioButton>(choice.area, {}, tr(choice.caption));
        radio->setChecked(m_block.area == choice.area);
        connect(radio, &QRadioButton::clicked, this, [this, choice] { ChangeArea(choice.area); });
        grid->addWidget(radio, grid->count() / 2, grid->count() % 2);
    }
    return group;
}

void CChangeDeviceDataDlg::ChangeArea(const QString& area)
{
    if (area == m_block.area)
        return;
    m_block.area = area;
    m_block.module = 0;
    m_block.start = 0;
    m_block.count = area == kStatusArea ? 1 : std::clamp(m_block.count, 1, CountLimitOf(area));
    ShowBlock();
}

void CChangeDeviceDataDlg::ChangeModule(int module)
{
    m_block.module = module;
    if (m_block.start >= CountItems(m_model, *FindArea(m_block.area), module))
        m_block.start = 0;
    ShowBlock();
}

void CChangeDeviceDataDlg::ShowBlock()
{
    const Area* area = FindArea(m_block.area);
    m_module->setCurrentIndex(m_block.module);
    m_module->setEnabled(area && area->naming == Area::Naming::ByModule);

    m_address->clear();
    const int items = area ? CountItems(m_model, *area, m_block.module) : 0;
    for (int position = 0; position < items; ++position)
        m_address->addItem(area->ItemName(m_block.module, position));
    m_address->setCurrentIndex(m_block.start);

    ShowTypedNumber(*m_count, m_block.count);
    m_priority->setCurrentIndex(m_block.priority);
    for (QWidget* control : std::initializer_list<QWidget*>{m_address, m_count, m_priority})
        control->setEnabled(m_block.area != kStatusArea);
}

bool CChangeDeviceDataDlg::Commit()
{
    m_count->interpretText();
    const int limit = CountLimitOf(m_block.area);
    if (m_block.area != kStatusArea && m_block.count != m_storedCount &&
        (m_block.count < 1 || m_block.count > limit))
        return RefuseField(tr("Enter a count from 1 to %1.").arg(limit), m_count);
    const QString fault = FindFault(m_block, m_modelName);
    return fault.isEmpty() || RefuseField(fault, m_count);
}

}  // namespace vexo
