#include "designer/editors/device/register_dialog.h"

#include "core/device/area.h"
#include "core/engine/formquestra_dll.h"
#include "designer/editors/device/block_limits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace vexo {

CUploadDataDefineRegDialog::CUploadDataDefineRegDialog(const Area& area, int address,
                                                       const QString& modelName, QWidget* parent)
    : FormDialog("select register", tr("Select Register"), parent)
    , m_area(area)
    , m_model(CFormquestraDLL().GetConfigFromModel(modelName))
    , m_point(GetExtNumFromRegAddress(area.uploadType, static_cast<uint32_t>(address)))
    , m_main(MakeWidget<QRadioButton>("main", {}, tr("&Main")))
    , m_extension(MakeWidget<QRadioButton>("extension", {}, tr("&Ext")))
    , m_modules(MakeWidget<QComboBox>("module", {}))
    , m_items(MakeWidget<QComboBox>("item", {}))
    , m_numbers(MakeWidget<QComboBox>("number", {}))
{
    QGroupBox* moduleGroup = BuildModuleGroup();
    QGroupBox* numberGroup = BuildNumberGroup();
    Body().addWidget(moduleGroup);
    Body().addWidget(numberGroup);

    const bool isOnModule = area.naming == Area::Naming::ByModule;
    moduleGroup->setEnabled(isOnModule);
    numberGroup->setEnabled(!isOnModule);
    if (isOnModule)
        FillModules();
    else
        FillNumbers();
    for (QComboBox* list : {m_items, m_numbers})
        connect(list, &QComboBox::activated, this, [this](int index) { m_point.index = index; });
}

int CUploadDataDefineRegDialog::GetAddress() const
{
    return static_cast<int>(GetRegAddressFromExtNum(m_area.uploadType, m_point.module, m_point.index));
}

QGroupBox* CUploadDataDefineRegDialog::BuildModuleGroup()
{
    connect(m_main, &QRadioButton::clicked, this, [this] { ChangeModule(0); });
    connect(m_extension, &QRadioButton::clicked, this, [this] { ChangeModule(std::max(m_point.module, 1)); });
    connect(m_modules, &QComboBox::activated, this, [this](int index) { ChangeModule(index + 1); });

    auto* group = new QGroupBox("I/Q/AI/AQ");
    auto* form = new QFormLayout(group);
    form->addRow(m_main);
    form->addRow(m_extension, m_modules);
    form->addRow(std::string_view(m_area.name).ends_with('Q') ? tr("&Output") : tr("&Input"), m_items);
    return group;
}

QGroupBox* CUploadDataDefineRegDialog::BuildNumberGroup()
{
    auto* group = new QGroupBox("F/AF/M/AM/REG");
    (new QVBoxLayout(group))->addWidget(m_numbers);
    return group;
}

void CUploadDataDefineRegDialog::FillModules()
{
    for (int module = 1; module <= CountModules(m_model, m_area); ++module)
        m_modules->addItem(QString::asprintf("Ext.%02d", module));
    m_main->setEnabled((m_area.IsDigital() ? m_model.digitalInputs : m_model.analogInputs) > 0);
    m_extension->setEnabled(m_modules->count() > 0);
    ShowModule();
}

void CUploadDataDefineRegDialog::FillNumbers()
{
    for (int position = 0; position < CountUploadItems(m_area); ++position)
        m_numbers->addItem(m_area.ItemName(0, position));
    m_numbers->setCurrentIndex(m_point.index);
}

void CUploadDataDefineRegDialog::ChangeModule(int module)
{
    m_point.module = module;
    // An index beyond the module's items would be the address of an item of the next module.
    if (m_point.index >= CountItems(m_model, m_area, module))
        m_point.index = 0;
    ShowModule();
}

void CUploadDataDefineRegDialog::ShowModule()
{
    const bool isMain = m_point.module == 0;
    (isMain ? m_main : m_extension)->setChecked(true);
    m_modules->setEnabled(!isMain);
    m_modules->setCurrentIndex(isMain ? 0 : m_point.module - 1);

    m_items->clear();
    const int items = m_point.module <= m_modules->count() ? CountItems(m_model, m_area, m_point.module) : 0;
    for (int item = 1; item <= items; ++item)
        m_items->addItem(QString::asprintf("%s:%X", m_area.name, item));
    m_items->setCurrentIndex(m_point.index);
}

}  // namespace vexo
