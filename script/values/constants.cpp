#include "script/values/constants.h"

#include <QHashFunctions>

#include <unordered_map>

namespace vexo::script {

namespace {

template <typename Content>
struct Constant {
    const char* name;
    Content content;
};

constexpr Constant<std::int32_t> kNumbers[] = {
    // VarType
    {"vbEmpty", 0},
    {"vbNull", 1},
    {"vbInteger", 2},
    {"vbLong", 3},
    {"vbSingle", 4},
    {"vbDouble", 5},
    {"vbCurrency", 6},
    {"vbDate", 7},
    {"vbString", 8},
    {"vbObject", 9},
    {"vbError", 10},
    {"vbBoolean", 11},
    {"vbVariant", 12},
    {"vbDataObject", 13},
    {"vbDecimal", 14},
    {"vbByte", 17},
    {"vbArray", 8192},
    // MsgBox styles
    {"vbOKOnly", 0},
    {"vbOKCancel", 1},
    {"vbAbortRetryIgnore", 2},
    {"vbYesNoCancel", 3},
    {"vbYesNo", 4},
    {"vbRetryCancel", 5},
    {"vbCritical", 16},
    {"vbQuestion", 32},
    {"vbExclamation", 48},
    {"vbInformation", 64},
    {"vbDefaultButton1", 0},
    {"vbDefaultButton2", 256},
    {"vbDefaultButton3", 512},
    {"vbDefaultButton4", 768},
    {"vbApplicationModal", 0},
    {"vbSystemModal", 4096},
    {"vbMsgBoxHelpButton", 16384},
    {"vbMsgBoxSetForeground", 65536},
    {"vbMsgBoxRight", 524288},
    {"vbMsgBoxRtlReading", 1048576},
    // MsgBox answers
    {"vbOK", 1},
    {"vbCancel", 2},
    {"vbAbort", 3},
    {"vbRetry", 4},
    {"vbIgnore", 5},
    {"vbYes", 6},
    {"vbNo", 7},
    // Calendar
    {"vbSunday", 1},
    {"vbMonday", 2},
    {"vbTuesday", 3},
    {"vbWednesday", 4},
    {"vbThursday", 5},
    {"vbFriday", 6},
    {"vbSaturday", 7},
    {"vbUseSystem", 0},
    {"vbUseSystemDayOfWeek", 0},
    {"vbFirstJan1", 1},
    {"vbFirstFourDays", 2},
    {"vbFirstFullWeek", 3},
    // Formats
    {"vbGeneralDate", 0},
    {"vbLongDate", 1},
    {"vbShortDate", 2},
    {"vbLongTime", 3},
    {"vbShortTime", 4},
    {"vbUseDefault", -2},
    {"vbTrue", -1},
    {"vbFalse", 0},
    // Others
    {"vbBinaryCompare", 0},
    {"vbTextCompare", 1},
    {"vbDatabaseCompare", 2},
    {"vbObjectError", -2147221504},
};

/// As 0x00BBGGRR, and Long whatever their size.
constexpr Constant<std::int32_t> kColours[] = {
    {"vbBlack", 0},       {"vbRed", 0xFF},         {"vbGreen", 0xFF00},  {"vbYellow", 0xFFFF},
    {"vbBlue", 0xFF0000}, {"vbMagenta", 0xFF00FF}, {"vbCyan", 0xFFFF00}, {"vbWhite", 0xFFFFFF},
};

constexpr Constant<std::u16string_view> kTexts[] = {
    {"vbCr", u"\r"},       {"vbLf", u"\n"},       {"vbCrLf", u"\r\n"},      {"vbNewLine", u"\r\n"},
    {"vbTab", u"\t"},      {"vbFormFeed", u"\f"}, {"vbVerticalTab", u"\v"}, {"vbNullChar", {u"\0", 1}},
    {"vbNullString", u""},
};

std::unordered_map<QString, Value> IndexConstants()
{
    std::unordered_map<QString, Value> index;
    for (const auto& [name, number] : kNumbers)
        index[QString(name).toLower()] = Value::Whole(number);
    for (const auto& [name, colour] : kColours)
        index[QString(name).toLower()] = Value::Long(colour);
    for (const auto& [name, text] : kTexts)
        index[QString(name).toLower()] = Value::String(QString::fromUtf16(text.data(), std::ssize(text)));
    return index;
}

}  // namespace

const Value* FindConstant(const QString& key)
{
    static const auto index = IndexConstants();
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

}  // namespace vexo::script
