#include "workbench/device_settings/model_picker.h"

#include "core/forms/form_dialog.h"

#include <QBoxLayout>
#include <QComboBox>

namespace vexo {

ModelPicker::ModelPicker(QWidget* parent)
    : QWidget(parent)
    , m_typeList(MakeWidget<QComboBox>("model type", {}, this))
    , m_modelList(MakeWidget<QComboBox>("model", {}, this))
{
    for (const ModelType& type : m_types)
        m_typeList->addItem(type.name);
    m_typeList->setToolTip(tr("The type of controller"));
    m_modelList->setToolTip(tr("The model, which decides the addresses that a block may have"));
    setFocusProxy(m_typeList);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_typeList, 1);
    layout->addWidget(m_modelList, 2);

    connect(m_typeList, &QComboBox::activated, this, &ModelPicker::ListModelsOf);
    connect(m_modelList, &QComboBox::textActivated, this, [this](const QString& model) {
        m_model = model;
        emit ModelChosen(model);
    });
}

void ModelPicker::SetModel(const QString& model)
{
    m_model = model;
    int type = 0;
    while (type < m_typeList->count() && !IsModelOfType(m_types, type, model))
        ++type;
    m_typeList->setCurrentIndex(type < m_typeList->count() ? type : -1);
    ListModelsOf(m_typeList->currentIndex());
}

void ModelPicker::ListModelsOf(int type)
{
    m_modelList->clear();
    if (type >= 0)
        m_modelList->addItems(m_types[static_cast<size_t>(type)].models);
    m_modelList->setCurrentIndex(m_modelList->findText(m_model));
}

}  // namespace vexo
