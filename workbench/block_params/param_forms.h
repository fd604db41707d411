#pragma once

#include "core/device/block_param.h"

#include <QStringList>

#include <vector>

// What each kind of function-block parameter consists of, and how it is stored, written and read. No window.
namespace vexo {

/// One parameter of one type of block.
struct ParamId {
    int type = -1;
    int parameter = -1;
};

/// One number for each field of a form. NaN stands for a text that is no number.
using ParamValues = std::vector<double>;

/// One control of a parameter page.
struct ParamField {
    enum class Control { Integer, Real, Check, List, Radios };

    Control control;
    QString label;
    double minimum = 0;
    double maximum = 1;
    /// The entries of a list or of radio buttons, with the values that they stand for.
    std::vector<std::pair<QString, int>> choices = {};
    bool isEnabled = true;
    /// A value outside the range gives way to the minimum whenever the fields are described anew.
    bool snapsIntoRange = false;

    bool Accepts(double value) const;
};
using ParamFields = std::vector<ParamField>;

/// The description of one kind of parameter page.
struct ParamForm {
    BlockParamKind kind;
    /// For a parameter without a name.
    const char* title;
    /// The controls never change, but their ranges and enabling may follow the values.
    ParamFields (*describe)(ParamId id, const ParamValues& values);
    ParamValues (*load)(ParamId id, const BLOCKPARAM_DATA& data);
    void (*store)(const ParamValues& values, BLOCKPARAM_DATA& data);
    /// The text that a write sends, of values that their fields accept.
    QString (*format)(ParamId id, const ParamValues& values);
    /// False when the reply holds no such value.
    bool (*parse)(ParamId id, const QString& reply, ParamValues& values);
};

/// Null for a parameter that has no page.
const ParamForm* FindParamForm(ParamId id);

/// As "Data range: 0<=hour<=23, 0<=minute<=59".
QString DescribeRanges(const ParamFields& fields);

}  // namespace vexo
