#include "core/device/controller_model.h"

#include "core/platform/text.h"

namespace vexo {
namespace {

struct Family {
    QStringView namePart;
    IoCount terminals;
};

constexpr Family kFamilies[] = {
    {u"JRX-6", {4, 2}},    {u"JRX-12", {8, 4}}, {u"JRX-18", {12, 6}}, {u"JRX-22", {14, 8}},
    {u"JRX-26", {16, 10}}, {u"KVZ-2", {1, 1}},  {u"KVZ-3", {2, 1}},   {u"KVZ-6", {4, 2}},
    {u"KVZ-8", {4, 4}},    {u"KVZ-12", {8, 4}},
};

constexpr QStringView kTemperatureModel = u"JRX-14AC-PT100-R";
constexpr int kTemperatureModelDigitalInputs = 6;

constexpr QStringView kLargeDisplayModel = u"JRX-RVMC-AR-A";
constexpr QStringView kSmallDisplayModels[] = {
    u"JRX-22AC-R",     u"JRX-22DC-D-R",  u"JRX-22DC-DA-R",  u"JRX-22DC-D-TN",
    u"JRX-22DC-DA-TN", u"JRX-22DC-D-TP", u"JRX-22DC-DA-TP", u"JRX-22DC-DA-R-N",
    u"JRX-26AC-R",     u"JRX-26DC-D-R",  u"JRX-26DC-DA-R",  u"JRX-26DC-D-TN",
    u"JRX-26DC-DA-TN", u"JRX-26DC-D-TP", u"JRX-26DC-DA-TP", kTemperatureModel,
};

}  // namespace

std::optional<IoCount> GetCpuIoCountFromModel(const QString& model)
{
    std::optional<IoCount> terminals;
    for (const Family& family : kFamilies) {
        if (model.contains(family.namePart))
            terminals = family.terminals;
    }
    return terminals;
}

IoCount GetExtIoCountFromModel(const QString& model)
{
    return model.contains(u"JRX-18") ? IoCount{8, 8} : IoCount{4, 4};
}

LcdType GetLcdTypeFromModel(const QString& model)
{
    if (EqualsNoCase(model, kLargeDisplayModel))
        return {true, 30};
    for (const QStringView name : kSmallDisplayModels) {
        if (EqualsNoCase(model, name))
            return {true, 16};
    }
    return {};
}

bool IsUseAsDigitalInput(const QString& model, int index)
{
    return !EqualsNoCase(model, kTemperatureModel) || (index >= 0 && index < kTemperatureModelDigitalInputs);
}

}  // namespace vexo
