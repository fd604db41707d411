#pragma once

#include "core/device/model_list.h"

#include <QWidget>

class QComboBox;

namespace vexo {

/// Chooses a controller model in two steps: its type, then one of that type's models.
class ModelPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ModelPicker(QWidget* parent = nullptr);

    /// A model that no type lists leaves both lists without a selection.
    void SetModel(const QString& model);

signals:
    /// Choosing a type alone does not change the model.
    void ModelChosen(const QString& model);

private:
    void ListModelsOf(int type);

    const std::vector<ModelType> m_types = LoadModelList();
    QString m_model;
    QComboBox* m_typeList;
    QComboBox* m_modelList;
};

}  // namespace vexo
