// What the communication page shows, and what it does with the user's changes.

#include "workbench/device_settings/comm_page.h"

#include "core/controls/combo_boxes.h"
#include "core/controls/numeric_edit.h"
#include "core/device/device.h"
#include "core/device/device_link.h"
#include "core/forms/form_dialog.h"
#include "core/forms/number_box.h"
#include "core/platform/comm_period.h"
#include "core/platform/prompts.h"
#include "workbench/device_settings/model_picker.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

/// Serial ports lie below it, and TCP ports above.
constexpr int kPortBoundary = 256;
constexpr int kFirstSerialPort = 1;
constexpr int kRelayPort = 6365;
constexpr int kMaxPort = 65535;
constexpr int kMaxTimeoutMs = 3'600'000;

bool IsIpAddress(const QString& text)
{
    const QString octet = "(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])";
    const QString pattern = QRegularExpression::anchoredPattern(QString("%1(\\.%1){3}").arg(octet));
    return QRegularExpression(pattern).match(text).hasMatch();
}

void ShowText(QLineEdit& edit, const QString& text)
{
    const QSignalBlocker silent(edit);
    edit.setText(text);
}

void SelectText(QComboBox& list, const QString& text)
{
    list.setCurrentIndex(list.findText(text, Qt::MatchFixedString));
}

}  // namespace

void CPropertyDevice_Comm::SetDevice(CVexoDeviceV2Obj* device)
{
    m_device = device;
    if (device) {
        m_params = device->GetParams();
        // A new device has no period yet; it shows, and gets, the least of its unit, as a stored one would.
        if (!(m_params.period > 0))
            m_params.period = GetCommTimeRange(static_cast<int>(m_params.periodUnit)).minimum;
        m_use->setChecked(device->IsUse());
    }
    m_otherKindsPort = m_params.port;
    ShowSettings();
}

void CPropertyDevice_Comm::ShowSettings()
{
    ShowText(*m_name, m_params.name);
    ShowTypedNumber(*m_address, m_params.address);
    m_model->SetModel(m_params.model);
    for (int i = 0; i < m_extensions->count(); ++i)
        m_extensions->SetCheck(i, m_params.extensions[static_cast<size_t>(i) + 1]);

    m_kind->setExclusive(false);  // a kind that is none of the three leaves all unchecked
    for (QAbstractButton* button : m_kind->buttons())
        button->setChecked(button->objectName() == m_params.kind);
    m_kind->setExclusive(true);
    SelectText(*m_protocol, m_params.protocol);
    ShowTypedNumber(*m_port, m_params.port);
    SelectText(*m_baudRate, QString::number(m_params.baudRate));

    m_hostKind->button(m_params.useDomain)->setChecked(true);
    ShowText(*m_ipAddress, m_params.ipAddress);
    ShowText(*m_domainName, m_params.domainName);

    m_speed->button(m_params.specifiedSpeed)->setChecked(true);
    ShowPeriod();
    if (m_timeout)
        ShowTypedNumber(*m_timeout, m_params.timeout);
    UpdateControls();
}

// A stored period is shown as it is, fraction and all: the range grows to take it in, so that showing and OK
// never change it. Only a new unit brings it into that unit's range.
void CPropertyDevice_Comm::ShowPeriod()
{
    const int unit = static_cast<int>(m_params.periodUnit);
    const CommTimeRange range = GetCommTimeRange(unit);
    const double period = m_params.period;
    const QSignalBlocker silent(m_period);
    m_period->SetRange(std::min<double>(range.minimum, period), std::max<double>(range.maximum, period));
    m_period->SetNumberAfterPoint(0);
    m_period->SetValue(period);
    m_periodUnit->setCurrentIndex(unit);
}

void CPropertyDevice_Comm::UpdateControls()
{
    const bool isNetwork = m_params.IsNetwork();
    m_baudRate->setEnabled(!isNetwork);
    for (QAbstractButton* button : m_hostKind->buttons())
        button->setEnabled(isNetwork);
    m_ipAddress->setEnabled(isNetwork && !m_params.useDomain);
    m_domainName->setEnabled(isNetwork && m_params.useDomain);
    m_period->setEnabled(m_params.specifiedSpeed);
    m_periodUnit->setEnabled(m_params.specifiedSpeed);
}

void CPropertyDevice_Comm::ChangeKind(const QString& kind)
{
    const bool wasNetwork = m_params.IsNetwork();
    m_params.kind = kind;
    if (m_params.IsNetwork() != wasNetwork) {
        const int32_t port = std::exchange(m_otherKindsPort, m_params.port);
        if (m_params.IsNetwork())
            m_params.port = port > kPortBoundary ? port : kRelayPort;
        else
            m_params.port = port < kPortBoundary ? port : kFirstSerialPort;
        ShowTypedNumber(*m_port, m_params.port);
    }
    UpdateControls();
}

// The period stays as it is, so that choosing a speed and then the one before changes nothing.
void CPropertyDevice_Comm::ChangeSpeed(bool isSpecified)
{
    m_params.specifiedSpeed = isSpecified;
    UpdateControls();
}

void CPropertyDevice_Comm::ChangeUnit(PeriodUnit unit)
{
    m_params.periodUnit = unit;
    const CommTimeRange range = GetCommTimeRange(static_cast<int>(unit));
    m_params.period = static_cast<float>(std::clamp<double>(m_params.period, range.minimum, range.maximum));
    ShowPeriod();
}

bool CPropertyDevice_Comm::Validate()
{
    for (QSpinBox* number : findChildren<QSpinBox*>()) {
        if (!number->hasAcceptableInput())
            number->interpretText();
    }
    m_period->Commit();
    if (!m_device)
        return true;
    // A stored number is left to the run, which names a wrong address as the cause; only a new one is
    // refused.
    const DEVICEPARAM& stored = m_device->GetParams();
    if (const QString fault = StationAddressFault(m_params.address);
        !fault.isEmpty() && m_params.address != stored.address) {
        return RefuseField(tr("%1. Enter an address from %2 to %3.")
                               .arg(fault)
                               .arg(kFirstStationAddress)
                               .arg(kLastStationAddress),
                           m_address);
    }
    const auto isOutside = [](int32_t value, int32_t storedValue, int minimum, int maximum) {
        return value != storedValue && (value < minimum || value > maximum);
    };
    if (isOutside(m_params.port, stored.port, kFirstSerialPort, kMaxPort))
        return RefuseField(tr("Enter a port from %1 to %2.").arg(kFirstSerialPort).arg(kMaxPort), m_port);
    if (m_timeout && isOutside(m_params.timeout, stored.timeout, 1, kMaxTimeoutMs))
        return RefuseField(tr("Enter a time-out from 1 to %1 ms.").arg(kMaxTimeoutMs), m_timeout);
    if (!m_params.IsNetwork() || m_params == m_device->GetParams())
        return true;
    if (m_params.useDomain)
        return !m_params.domainName.trimmed().isEmpty() ||
               RefuseField(tr("Enter a domain name."), m_domainName);
    return IsIpAddress(m_params.ipAddress) ||
           RefuseField(tr("Enter an IP address, such as 192.168.0.10."), m_ipAddress);
}

void CPropertyDevice_Comm::OnOKSub(bool apply)
{
    if (!apply || !m_device || (m_params == m_device->GetParams() && m_use->isChecked() == m_device->IsUse()))
        return;
    DEVICEPARAM params = m_params;
    params.extensions[0] = m_use->isChecked();
    // Only the modules that the page offers are kept; no controller carries more.
    std::fill(params.extensions.begin() + 1 + m_extensions->count(), params.extensions.end(), false);
    if (!IsDeviceNameConsistentWithParams(params)) {
        const QString question = tr(
            "The equipment name and equipment parameters does not match, need to produce the device name?");
        if (Ask(question, {}, Buttons::YesNo) == Answer::Yes)
            params.name.clear();
    }
    m_device->SetParams(params);
    m_device->SetUse(m_use->isChecked());
    m_params = m_device->GetParams();
    ShowText(*m_name, m_params.name);
}

}  // namespace vexo
