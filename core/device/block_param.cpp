#include "core/device/block_param.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace vexo {
namespace {

using enum BlockParamKind;

struct BlockType {
    int type;
    int parameterCount;
};

constexpr BlockType kBlockTypes[] = {
    {16, 1}, {17, 1}, {18, 2}, {19, 1}, {20, 1}, {21, 2}, {22, 2}, {23, 2},
    {24, 3}, {25, 4}, {26, 9}, {27, 3}, {28, 3}, {29, 2}, {30, 3}, {50, 2},
    {48, 2}, {51, 2}, {49, 2}, {53, 4}, {55, 4}, {54, 5}, {57, 4},
};
static_assert(std::size(kBlockTypes) == kBlockTypeCount);

/// The parameters `first` to `last` of one block type.
struct ParameterRun {
    int type;
    int first;
    int last;
    BlockParamKind kind;
};

constexpr ParameterRun kParameterRuns[] = {
    {10, 0, 0, PulseRelay}, {16, 0, 0, OnDelay},     {17, 0, 0, OnDelay},   {18, 0, 1, OnDelay},
    {19, 0, 0, OnDelay},    {20, 0, 0, OnDelay},     {21, 0, 1, OnDelay},   {21, 2, 2, EdgeTrigger},
    {22, 0, 1, OnDelay},    {23, 0, 1, OnDelay},     {24, 0, 2, OnDelay},   {25, 0, 3, OnDelay},
    {26, 0, 5, WeekTime},   {26, 6, 8, WeekDay},     {27, 0, 1, YearMonth}, {27, 2, 2, YearYear},
    {28, 0, 2, Counter},    {29, 0, 1, OnDelay},     {30, 0, 1, Counter},   {30, 2, 2, OnDelay},
    {32, 0, 0, PulseRelay}, {34, 0, 0, EdgeTrigger}, {37, 0, 0, OnDelay},   {38, 0, 0, Counter},
    {48, 0, 1, Counter},    {49, 0, 1, Counter},     {50, 0, 1, Counter},   {51, 0, 1, Counter},
    {53, 0, 3, Counter},    {54, 0, 4, Counter},     {55, 0, 1, Counter},   {55, 2, 2, Gain},
    {55, 3, 3, OnDelay},    {57, 0, 3, Counter},     {90, 0, 0, Counter},
};

const char* ValuePattern(BlockParamKind kind)
{
    switch (kind) {
    case Counter:
        return "-?[0-9]{1,10}";
    case EdgeTrigger:
        return "[0-9]{1,3}";
    case PulseRelay:
        return "[01]";
    case Gain:
        return "-?[0-9]{1,10}(\\.[0-9]{1,10})?";
    case OnDelay:
        return "[0-9]{1,5},[0-9]{1,5},[123]";
    case WeekTime:
    case YearMonth:
    case YearYear:
        return "[0-9]{1,4},[0-9]{1,4},[01]";
    case WeekDay:
        return "(Sunday)?(,Monday)?(,Tuesday)?(,Wednesday)?(,Thursday)?(,Friday)?(,Saturday)?";
    case None:
        break;
    }
    return "";
}

}  // namespace

int BlockParam_GetIndex(int type)
{
    const auto* found = std::ranges::find(kBlockTypes, type, &BlockType::type);
    return found == std::end(kBlockTypes) ? -1 : static_cast<int>(found - kBlockTypes);
}

int BlockParam_GetType(int index)
{
    return index >= 0 && index < kBlockTypeCount ? kBlockTypes[index].type : -1;
}

int BlockParam_GetParamCount(int type)
{
    const int index = BlockParam_GetIndex(type);
    return index < 0 ? 0 : kBlockTypes[index].parameterCount;
}

BlockParamKind BlockParam_GetKind(int type, int parameter)
{
    for (const ParameterRun& run : kParameterRuns) {
        if (run.type == type && parameter >= run.first && parameter <= run.last)
            return run.kind;
    }
    return None;
}

bool BlockParam_IsValueText(BlockParamKind kind, QStringView text)
{
    const QRegularExpression form(
        QRegularExpression::anchoredPattern(QString::fromLatin1(ValuePattern(kind))));
    return !text.isEmpty() && form.match(text.toString()).hasMatch();
}

bool BlockParam_FromBlockParamType_OnDelay(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == OnDelay;
}

bool BlockParam_FromBlockParamType_EdgeTrigger(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == EdgeTrigger;
}

bool BlockParam_FromBlockParamType_Counter(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == Counter;
}

bool BlockParam_FromBlockParamType_PulseRelay(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == PulseRelay;
}

bool BlockParam_FromBlockParamType_Gain(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == Gain;
}

bool BlockParam_FromBlockParamType_WeekTime(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == WeekTime;
}

bool BlockParam_FromBlockParamType_WeekDay(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == WeekDay;
}

bool BlockParam_FromBlockParamType_YearMonth(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == YearMonth;
}

bool BlockParam_FromBlockParamType_YearYear(int type, int parameter)
{
    return BlockParam_GetKind(type, parameter) == YearYear;
}

}  // namespace vexo
