#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

namespace vexo {

/// The kind of a function-block parameter, which decides how it is edited and written.
enum class BlockParamKind {
    None,
    OnDelay,
    EdgeTrigger,
    Counter,
    PulseRelay,
    Gain,
    WeekTime,
    WeekDay,
    YearMonth,
    YearYear,
};

struct BLOCKPARAM_DATA_TIME {
    std::int32_t time1 = 0;
    std::int32_t time2 = 0;
    std::int32_t base = 1;  ///< 1 seconds, 2 minutes, 3 hours.

    bool operator==(const BLOCKPARAM_DATA_TIME&) const = default;
};

/// A parameter that is one number.
template <class Number>
struct BlockParamNumber {
    Number value = 0;

    bool operator==(const BlockParamNumber&) const = default;
};
using BLOCKPARAM_DATA_COUNTER = BlockParamNumber<std::int32_t>;
using BLOCKPARAM_DATA_EDGE = BlockParamNumber<std::int32_t>;
using BLOCKPARAM_DATA_GAIN = BlockParamNumber<float>;
using BLOCKPARAM_DATA_PULSE = BlockParamNumber<std::int32_t>;

struct BLOCKPARAM_DATA_WEEKDAY {
    std::array<std::int32_t, 7> days = {};  ///< Monday to Sunday.

    bool operator==(const BLOCKPARAM_DATA_WEEKDAY&) const = default;
};

/// Hour, minute and "disabled"; or month, day and "monthly"; or on year, off year and "yearly".
struct BLOCKPARAM_DATA_WEEKTIME {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t flag = 0;

    bool operator==(const BLOCKPARAM_DATA_WEEKTIME&) const = default;
};

/// The last value of each kind that a block-parameter element has seen. It is stored as its 68 bytes.
struct BLOCKPARAM_DATA {
    BLOCKPARAM_DATA_TIME time;
    BLOCKPARAM_DATA_COUNTER counter;
    BLOCKPARAM_DATA_EDGE edge;
    BLOCKPARAM_DATA_GAIN gain;
    BLOCKPARAM_DATA_PULSE pulse;
    BLOCKPARAM_DATA_WEEKDAY weekDay;
    BLOCKPARAM_DATA_WEEKTIME weekTime;

    bool operator==(const BLOCKPARAM_DATA&) const = default;
};
static_assert(sizeof(BLOCKPARAM_DATA) == 68);

/// How many block types the editors offer.
inline constexpr int kBlockTypeCount = 23;

/// The position of a type among those offered, or -1.
int BlockParam_GetIndex(int type);
/// The type at a position, or -1.
int BlockParam_GetType(int index);
int BlockParam_GetParamCount(int type);

/// Also knows some types that are not offered, since stored elements may name them.
BlockParamKind BlockParam_GetKind(int type, int parameter);

/// Whether the text has the form in which a parameter of this kind is written to a controller.
bool BlockParam_IsValueText(BlockParamKind kind, QStringView text);

bool BlockParam_FromBlockParamType_OnDelay(int type, int parameter);
bool BlockParam_FromBlockParamType_EdgeTrigger(int type, int parameter);
bool BlockParam_FromBlockParamType_Counter(int type, int parameter);
bool BlockParam_FromBlockParamType_PulseRelay(int type, int parameter);
bool BlockParam_FromBlockParamType_Gain(int type, int parameter);
bool BlockParam_FromBlockParamType_WeekTime(int type, int parameter);
bool BlockParam_FromBlockParamType_WeekDay(int type, int parameter);
bool BlockParam_FromBlockParamType_YearMonth(int type, int parameter);
bool BlockParam_FromBlockParamType_YearYear(int type, int parameter);

}  // namespace vexo
