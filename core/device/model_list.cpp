#include "core/device/model_list.h"

#include "core/platform/ini.h"

namespace vexo {
namespace {

constexpr size_t kMaxTypes = 50;
/// Keeps a mistyped count from stalling the start.
constexpr int kMaxCount = 1000;

int CountIn(CIni& ini, const QString& section)
{
    return std::min(ini.GetInt(QStringLiteral("Count"), 0, section), kMaxCount);
}

QStringList ModelsIn(CIni& ini, const QString& section)
{
    QStringList models;
    const int count = CountIn(ini, section);
    for (int i = 1; i <= count; ++i)
        models.append(ini.GetString(QStringLiteral("Model_%1").arg(i), {}, section));
    models.removeAll(QString());
    return models;
}

}  // namespace

std::vector<ModelType> LoadModelList()
{
    CIni ini(QStringLiteral("model.ini"));
    std::vector<ModelType> types;
    const int count = CountIn(ini, QStringLiteral("Default"));
    for (int i = 1; i <= count && types.size() < kMaxTypes; ++i) {
        const QString section = QStringLiteral("Type_%1").arg(i);
        const QString name = ini.GetString(QStringLiteral("Name"), {}, section);
        if (!name.isEmpty())
            types.push_back({name, ModelsIn(ini, section + QStringLiteral("_Model"))});
    }
    return types;
}

bool IsModelOfType(const std::vector<ModelType>& types, int type, const QString& model)
{
    return type >= 0 && type < std::ssize(types) && types[static_cast<size_t>(type)].models.contains(model);
}

}  // namespace vexo
