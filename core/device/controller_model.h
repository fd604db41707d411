#pragma once

#include <QString>

#include <optional>

namespace vexo {

/// The digital terminals of a controller or of one extension module.
struct IoCount {
    int inputs = 0;
    int outputs = 0;

    bool operator==(const IoCount&) const = default;
};

struct LcdType {
    bool hasDisplay = false;
    int size = 10;

    bool operator==(const LcdType&) const = default;
};

/// Nothing for a model of no known family.
std::optional<IoCount> GetCpuIoCountFromModel(const QString& model);
IoCount GetExtIoCountFromModel(const QString& model);
LcdType GetLcdTypeFromModel(const QString& model);

/// False for the terminals that the temperature model uses for its sensors.
bool IsUseAsDigitalInput(const QString& model, int index);

}  // namespace vexo
