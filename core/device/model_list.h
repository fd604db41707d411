#pragma once

#include <QStringList>

#include <vector>

namespace vexo {

/// One type of controller and the names of its models.
struct ModelType {
    QString name;
    QStringList models;
};

/// The first fifty named types of "model.ini" in the program folder; none when the file is missing.
std::vector<ModelType> LoadModelList();

/// Whether `types[type]` exists and lists exactly this model.
bool IsModelOfType(const std::vector<ModelType>& types, int type, const QString& model);

}  // namespace vexo
