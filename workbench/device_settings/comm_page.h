#pragma once

#include "core/device/device_param.h"
#include "core/diagram/property_page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vexo {

class CCheckComboBox;
class CNumEdit2;
class CVexoDeviceV2Obj;
class FormLayout;
class ModelPicker;

/// How a device is reached, and which controller it is.
///
/// A control changes its own setting when the user works it and no other, so whatever the page cannot show
/// passes through unchanged.
class CPropertyDevice_Comm : public CDiagramPage
{
    Q_OBJECT

public:
    /// The station does not offer the reply time-out.
    enum class Program { Designer, Station };

    CPropertyDevice_Comm(const QStringList& protocolNames, Program program, QWidget* parent = nullptr);

    /// The device that `OnOKSub` writes into; with null it writes nothing.
    void SetDevice(CVexoDeviceV2Obj* device);
    const QString& GetModelText() const { return m_params.model; }

    bool Validate() override;
    /// Leaves a device whose settings the user did not change as it was. Otherwise offers the default name
    /// when the present one no longer fits the settings.
    void OnOKSub(bool apply) override;

private:
    void BuildDeviceGroup(FormLayout& form);
    void BuildLinkGroup(FormLayout& form, const QStringList& protocolNames);
    void BuildHostGroup(FormLayout& form);
    void BuildSpeedGroup(FormLayout& form, Program program);
    QSpinBox* MakeNumber(const QString& name, int32_t DEVICEPARAM::*setting);
    QLineEdit* MakeText(const QString& name, QString DEVICEPARAM::*setting, int maxLength);

    void ShowSettings();
    void ShowPeriod();
    void UpdateControls();
    void ChangeKind(const QString& kind);
    void ChangeSpeed(bool isSpecified);
    /// Brings the period into the new unit's range.
    void ChangeUnit(PeriodUnit unit);

    CVexoDeviceV2Obj* m_device = nullptr;
    DEVICEPARAM m_params;
    /// The port that comes back when the user changes between a serial line and the network.
    int32_t m_otherKindsPort = 0;

    QCheckBox* m_use;
    QLineEdit* m_name;
    QSpinBox* m_address;
    ModelPicker* m_model;
    CCheckComboBox* m_extensions;
    QButtonGroup* m_kind;
    QComboBox* m_protocol;
    QSpinBox* m_port;
    QComboBox* m_baudRate;
    QButtonGroup* m_hostKind;
    QLineEdit* m_ipAddress;
    QLineEdit* m_domainName;
    QButtonGroup* m_speed;
    CNumEdit2* m_period;
    QComboBox* m_periodUnit;
    QSpinBox* m_timeout = nullptr;
};

}  // namespace vexo
