#include "server/window/dialogs.h"

#include "core/platform/module_version.h"
#include "core/platform/prompts.h"
#include "server/server_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace vexo {
namespace {

bool ReportUnless(bool stored)
{
    if (!stored)
        ShowError(QString("Can't write %1.").arg(ServerSettings::kFileName), "ERR");
    return stored;
}

}  // namespace

ServerDialog::ServerDialog(const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_form(new QFormLayout)
{
    setObjectName(caption.toLower());
    setWindowTitle(caption);
    setMinimumWidth(300);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addStretch();
    layout->addWidget(buttons);
}

void ServerDialog::accept()
{
    if (Store())
        QDialog::accept();
}

PortDialog::PortDialog(ServerSettings& settings, QWidget* parent)
    : ServerDialog("Server port", parent)
    , m_settings(settings)
    , m_scadaPort(AddPort(ServerSettings::kScadaPort.label, "scada port", settings.relay.scadaPort))
    , m_controllerPort(
          AddPort(ServerSettings::kControllerPort.label, "device port", settings.relay.controllerPort))
{
    m_scadaPort->setToolTip("Designers and stations connect to this port");
    m_controllerPort->setToolTip("Controllers dial in on this port");
    m_scadaPort->setFocus();
}

QLineEdit* PortDialog::AddPort(const QString& label, const char* name, int port)
{
    auto* edit = new QLineEdit(QString::number(port));
    edit->setObjectName(name);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), edit));
    Form().addRow(label, edit);
    return edit;
}

bool PortDialog::Store()
{
    const int scadaPort = m_scadaPort->text().toInt();
    const int controllerPort = m_controllerPort->text().toInt();
    const QString refusal = ServerSettings::CheckPorts(scadaPort, controllerPort);
    if (!refusal.isEmpty()) {
        ShowError(refusal, "ERR");
        return false;
    }
    return ReportUnless(m_settings.StorePorts(scadaPort, controllerPort));
}

NetCardDialog::NetCardDialog(ServerSettings& settings, const std::vector<NetCard>& cards, QWidget* parent)
    : ServerDialog("NetCard Select", parent)
    , m_settings(settings)
    , m_cards(new QComboBox)
    , m_isFixed(new QCheckBox(ServerSettings::kAdapterIsFixed.label))
{
    m_cards->setObjectName("net card");
    m_cards->setToolTip("The adapter on which the relay listens from its next start on");
    for (const NetCard& card : cards)
        m_cards->addItem(card.name + ":[" + card.address + ']', card.address);
    m_cards->addItem("All adapters", QString(""));
    m_cards->setCurrentIndex(m_cards->findData(settings.relay.bindAddress));
    m_cards->setFocus();
    m_isFixed->setObjectName("do not display");

    Form().addRow(ServerSettings::kAdapter.label, m_cards);
    Form().addRow(QString(), m_isFixed);
}

bool NetCardDialog::Store()
{
    const bool hasChoice = m_cards->currentIndex() >= 0;
    const QString address = hasChoice ? m_cards->currentData().toString() : m_settings.relay.bindAddress;
    return ReportUnless(m_settings.StoreAdapter(address, m_isFixed->isChecked()));
}

RunTypeDialog::RunTypeDialog(QWidget* parent)
    : ServerDialog("Settings", parent)
    , m_choices(new QButtonGroup(this))
{
    constexpr struct {
        NetServerRunType type;
        const char* label;
        const char* name;
    } kChoices[] = {
        {NetServerRunType::WithSystem, "Run with &system", "run with system"},
        {NetServerRunType::WithScada, "Run with &vexoDraftor", "run with designer"},
        {NetServerRunType::Manual, "&Manual run", "manual run"},
    };

    auto* group = new QGroupBox("Server run type");
    group->setObjectName("run type");
    auto* layout = new QVBoxLayout(group);
    const NetServerRunType current = GetNetServerRunType();
    for (const auto& choice : kChoices) {
        auto* button = new QRadioButton(choice.label);
        button->setObjectName(choice.name);
        button->setChecked(choice.type == current);
        m_choices->addButton(button, static_cast<int>(choice.type));
        layout->addWidget(button);
    }
    Form().addRow(group);
}

bool RunTypeDialog::Store()
{
    const auto type = static_cast<NetServerRunType>(std::max(m_choices->checkedId(), 0));
    const bool registered = RegisterNetServer(type, QCoreApplication::applicationFilePath());
    if (!registered)
        ShowError("Register Error!");
    return registered;
}

void CheckNetCard(ServerSettings& settings, const std::vector<NetCard>& cards, QWidget* parent)
{
    const QString address = settings.relay.bindAddress;
    // The adapter library leaves out the loopback adapter, which is always there.
    if (address.isEmpty() || cards.empty() || QHostAddress(address).isLoopback() ||
        std::ranges::find(cards, address, &NetCard::address) != cards.end())
        return;

    ShowError("The IP Address [" + address + "] can't find!", "ERR");
    NetCardDialog dialog(settings, cards, parent);
    RunDialog(dialog);
}

void ShowAboutServer()
{
    CModuleVersion module;
    const QString version = module.GetFileVersionInfo() ? module.GetValue("FileVersion") : "1.0.0.1";
    ShowInformation("vexoRelayd, the network data server\nVersion " + version, "About vexoRelayd");
}

}  // namespace vexo
