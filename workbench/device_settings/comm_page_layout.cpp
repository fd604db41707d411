// The controls of the communication page, each tied to its setting.

#include "workbench/device_settings/comm_page.h"

#include "core/controls/combo_boxes.h"
#include "core/controls/numeric_edit.h"
#include "core/forms/form_dialog.h"
#include "core/forms/form_layout.h"
#include "core/forms/number_box.h"
#include "workbench/device_settings/model_picker.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace vexo {
namespace {

constexpr int kMaxNameLength = 50;
constexpr int kMaxDomainLength = 80;
constexpr int kMaxIpAddressLength = 15;
constexpr int kExtensionsOffered = 8;

/// The buttons of a group are numbered from 0.
QRadioButton* AddRadio(QButtonGroup& group, const QString& name, const QString& text)
{
    auto* radio = MakeWidget<QRadioButton>(name, {}, text);
    group.addButton(radio, static_cast<int>(group.buttons().size()));
    return radio;
}

}  // namespace

CPropertyDevice_Comm::CPropertyDevice_Comm(const QStringList& protocolNames, Program program, QWidget* parent)
    : CDiagramPage(parent)
{
    setObjectName("comm page");
    auto* columns = new QHBoxLayout(this);
    FormLayout form(*columns);
    BuildDeviceGroup(form);
    BuildLinkGroup(form, protocolNames);
    BuildHostGroup(form);
    BuildSpeedGroup(form, program);
    setFocusProxy(m_name);
    SetDevice(nullptr);
}

void CPropertyDevice_Comm::BuildDeviceGroup(FormLayout& form)
{
    m_use = MakeWidget<QCheckBox>("use device", tr("Only a device in use is polled"), tr("&use device "));
    m_use->setChecked(true);
    m_name = MakeText("name", &DEVICEPARAM::name, kMaxNameLength);
    m_address = MakeNumber("address", &DEVICEPARAM::address);
    m_address->setToolTip(tr("The station address of the controller"));

    m_model = MakeWidget<ModelPicker>("model picker", {});
    connect(m_model, &ModelPicker::ModelChosen, this,
            [this](const QString& model) { m_params.model = model; });

    m_extensions =
        MakeWidget<CCheckComboBox>("extensions", tr("The extension modules that the controller carries"));
    for (int module = 1; module <= kExtensionsOffered; ++module)
        m_extensions->addItem(tr("Ext.%1").arg(module));
    connect(m_extensions, &CCheckComboBox::CheckToggled, this, [this](int index, bool checked) {
        m_params.extensions[static_cast<size_t>(index) + 1] = checked;
    });

    form.AddGroup(tr("Device"))
        .AddRow(tr("&Name:"), MakeFieldRow({m_name, m_use}))
        .AddRow(tr("&Address:"), m_address)
        .AddRow(tr("&Model:"), m_model)
        .AddRow(tr("E&xt."), m_extensions);
}

void CPropertyDevice_Comm::BuildLinkGroup(FormLayout& form, const QStringList& protocolNames)
{
    m_kind = new QButtonGroup(this);
    QWidget* kinds = MakeFieldRow({AddRadio(*m_kind, kKindRs232, tr("RS&232")),
                                   AddRadio(*m_kind, kKindRs485, tr("RS&485")),
                                   AddRadio(*m_kind, kKindNet, tr("&Ethernet/GPRS/WIFI"))});
    static_cast<QBoxLayout*>(kinds->layout())->setStretch(0, 0);
    connect(m_kind, &QButtonGroup::buttonClicked, this,
            [this](const QAbstractButton* button) { ChangeKind(button->objectName()); });

    m_protocol = MakeWidget<QComboBox>("protocol", {});
    m_protocol->addItems(protocolNames);
    connect(m_protocol, &QComboBox::textActivated, this,
            [this](const QString& text) { m_params.protocol = text; });

    m_port = MakeNumber("port", &DEVICEPARAM::port);
    m_port->setToolTip(tr("The number of the serial port, or the TCP port"));

    m_baudRate = MakeWidget<QComboBox>("baud rate", {});
    m_baudRate->addItems({"9600", "19200", "38400", "57600"});
    connect(m_baudRate, &QComboBox::textActivated, this,
            [this](const QString& text) { m_params.baudRate = text.toUInt(); });

    form.AddGroup(tr("Link"))
        .AddRow(QString(), kinds)
        .AddRow(tr("P&rotocol:"), m_protocol)
        .AddRow(tr("&Port:"), m_port)
        .AddRow(tr("&BPS:"), m_baudRate);
}

void CPropertyDevice_Comm::BuildHostGroup(FormLayout& form)
{
    m_hostKind = new QButtonGroup(this);
    m_ipAddress = MakeText("ip address", &DEVICEPARAM::ipAddress, kMaxIpAddressLength);
    m_domainName = MakeText("domain name", &DEVICEPARAM::domainName, kMaxDomainLength);
    connect(m_hostKind, &QButtonGroup::idClicked, this, [this](int byDomain) {
        m_params.useDomain = byDomain != 0;
        UpdateControls();
    });

    form.AddGroup(tr("Network"))
        .AddRow(AddRadio(*m_hostKind, "by ip address", tr("&IP address")), m_ipAddress)
        .AddRow(AddRadio(*m_hostKind, "by domain name", tr("&Domain name")), m_domainName);
}

void CPropertyDevice_Comm::BuildSpeedGroup(FormLayout& form, Program program)
{
    m_speed = new QButtonGroup(this);
    connect(m_speed, &QButtonGroup::idClicked, this, [this](int specified) { ChangeSpeed(specified != 0); });

    m_period = MakeWidget<CNumEdit2>("period", tr("How often the device is polled, in the unit beside"));
    m_period->SetValueType(VALUETYPE::Real);
    connect(m_period, &QLineEdit::textChanged, this,
            [this] { m_params.period = static_cast<float>(m_period->GetValue()); });

    m_periodUnit = MakeWidget<QComboBox>("period unit", {});
    m_periodUnit->addItems({tr("Millisecond"), tr("Second"), tr("Minute"), tr("Hour")});
    connect(m_periodUnit, &QComboBox::activated, this,
            [this](int unit) { ChangeUnit(static_cast<PeriodUnit>(unit)); });

    form.AddGroup(tr("Polling"))
        .AddRow(QString(), AddRadio(*m_speed, "fastest speed", tr("The &fastest speed")))
        .AddRow(AddRadio(*m_speed, "specified speed", tr("The &specified speed")),
                MakeFieldRow({m_period, m_periodUnit}));
    if (program == Program::Designer) {
        m_timeout = MakeNumber("time out", &DEVICEPARAM::timeout);
        m_timeout->setSuffix(tr(" ms"));
        m_timeout->setToolTip(tr("How long to wait for a reply"));
        form.AddRow(tr("&Time out"), m_timeout);
    }
}

QSpinBox* CPropertyDevice_Comm::MakeNumber(const QString& name, int32_t DEVICEPARAM::*setting)
{
    QSpinBox* box = MakeNumberBox(name);
    connect(box, &QSpinBox::valueChanged, this, [this, setting](int value) { m_params.*setting = value; });
    return box;
}

QLineEdit* CPropertyDevice_Comm::MakeText(const QString& name, QString DEVICEPARAM::*setting, int maxLength)
{
    auto* edit = MakeWidget<QLineEdit>(name, {});
    edit->setMaxLength(maxLength);
    connect(edit, &QLineEdit::textChanged, this,
            [this, setting](const QString& text) { m_params.*setting = text; });
    return edit;
}

}  // namespace vexo
