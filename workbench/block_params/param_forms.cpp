#include "workbench/block_params/param_forms.h"

#include "core/platform/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace vexo {
namespace {

using enum ParamField::Control;

/// The block types that are treated differently from the others of their kind.
enum BlockType {
    kResultOutput = 10,
    kEdgeWipingRelay = 21,
    kUpDownCounter = 28,
    kHoursCounter = 29,
    kThresholdTrigger = 30,
    kAnalogValue = 38,
    kFirstAnalogTrigger = 48,
    kLastAnalogTrigger = 51,
    kAnalogMux = 53,
    kAnalogRamp = 54,
    kPiController = 55,
    kAnalogMath = 57,
    kLongValue = 90,
};

ParamValues ValuesOf(std::initializer_list<int32_t> numbers)
{
    return {numbers.begin(), numbers.end()};
}

QString FormatNumbers(ParamId, const ParamValues& values)
{
    QStringList numbers;
    for (const double value : values)
        numbers << QString::number(Truncate(value));
    return numbers.join(',');
}

/// The whole numbers that a text begins with, which commas separate.
ParamValues LeadingNumbers(const QString& text)
{
    static const QRegularExpression kNumbers(R"(^\s*[-+]?\d+(,\s*[-+]?\d+)*)");
    ParamValues numbers;
    for (const QString& number : kNumbers.match(text).captured().split(',', Qt::SkipEmptyParts))
        numbers.push_back(ParseInt(number));
    return numbers;
}

// A time of two parts, and its base

enum TimeBase { kSeconds = 1, kMinutes = 2, kHours = 3 };

std::optional<TimeBase> FixedBaseOf(int type)
{
    switch (type) {
    case kHoursCounter:
        return kHours;
    case kThresholdTrigger:
        return kSeconds;
    case kPiController:
        return kMinutes;
    default:
        return std::nullopt;
    }
}

TimeBase BaseFromCode(double code)
{
    return code == int{kHours} || code == int{kMinutes} ? static_cast<TimeBase>(code) : kSeconds;
}

ParamFields DescribeTime(ParamId id, const ParamValues& values)
{
    double firstMaximum = 99;
    if (id.type == kHoursCounter)
        firstMaximum = id.parameter == 0 ? 9999 : 99999;
    const bool hasHundredths = BaseFromCode(values[2]) == kSeconds || id.type == kThresholdTrigger;
    return {
        {.control = Integer, .label = "Time 1", .maximum = firstMaximum, .snapsIntoRange = true},
        {.control = Integer,
         .label = "Time 2",
         .maximum = hasHundredths ? 99.0 : 59.0,
         .snapsIntoRange = true},
        {.control = List,
         .label = "Time base",
         .minimum = kSeconds,
         .maximum = kHours,
         .choices = {{"Hours (h:m)", kHours}, {"Minutes (m:s)", kMinutes}, {"Seconds (s:1/100s)", kSeconds}},
         .isEnabled = !FixedBaseOf(id.type)},
    };
}

ParamValues LoadTime(ParamId id, const BLOCKPARAM_DATA& data)
{
    return ValuesOf(
        {data.time.time1, data.time.time2, FixedBaseOf(id.type).value_or(BaseFromCode(data.time.base))});
}

void StoreTime(const ParamValues& values, BLOCKPARAM_DATA& data)
{
    data.time = {Truncate(values[0]), Truncate(values[1]), Truncate(values[2])};
}

// The hours counter counts hours and minutes, but the controller wants the code of minutes with them.
QString FormatTime(ParamId id, const ParamValues& values)
{
    return FormatNumbers(id, {values[0], values[1], id.type == kHoursCounter ? double{kMinutes} : values[2]});
}

bool ParseTime(ParamId id, const QString& reply, ParamValues& values)
{
    const ParamValues numbers = LeadingNumbers(reply);
    if (numbers.size() < 3)
        return false;
    values = {numbers[0], numbers[1],
              static_cast<double>(id.type == kHoursCounter ? kHours : BaseFromCode(numbers[2]))};
    return true;
}

// One number

template <auto Member>
ParamValues LoadNumber(ParamId, const BLOCKPARAM_DATA& data)
{
    return {static_cast<double>((data.*Member).value)};
}

template <auto Member>
void StoreNumber(const ParamValues& values, BLOCKPARAM_DATA& data)
{
    auto& number = (data.*Member).value;
    number = static_cast<std::remove_reference_t<decltype(number)>>(values[0]);
}

std::pair<double, double> CounterRange(ParamId id)
{
    if (id.type >= kFirstAnalogTrigger && id.type <= kLastAnalogTrigger)
        return {-20000, 20000};
    switch (id.type) {
    case kUpDownCounter:
        return {0, 99'999'999};
    case kThresholdTrigger:
        return {0, 99'999};
    case kAnalogValue:
    case kAnalogMux:
    case kAnalogMath:
        return {-32768, 32767};
    case kAnalogRamp:
        if (id.parameter == 0)
            return {1, 10000};
        return {id.parameter == 2 ? 0 : -10000, 20000};
    case kPiController:
        return id.parameter == 0 ? std::pair(-10000, 20000) : std::pair(0, 1000);
    case kLongValue:
        return {-2147483647, 2147483647};
    default:
        return {0, 99};
    }
}

ParamFields DescribeCounter(ParamId id, const ParamValues&)
{
    const auto [minimum, maximum] = CounterRange(id);
    return {{Integer, "Value", minimum, maximum}};
}

// The analog blocks hold a signed word, which a controller may report without its sign.
bool ParseCounter(ParamId id, const QString& reply, ParamValues& values)
{
    const bool isWord = id.type != kUpDownCounter && id.type != kThresholdTrigger && id.type != kLongValue;
    const int number = ParseInt(reply);
    values = ValuesOf({isWord ? static_cast<int16_t>(number) : number});
    return true;
}

ParamFields DescribeEdge(ParamId id, const ParamValues&)
{
    ParamField field{List, "Value", 1, id.type == kEdgeWipingRelay ? 9.0 : 8.0};
    for (int value = 1; value <= field.maximum; ++value)
        field.choices.emplace_back(QString::number(value), value);
    return {field};
}

bool ParseEdge(ParamId, const QString& reply, ParamValues& values)
{
    values = ValuesOf({ParseInt(reply)});
    return true;
}

ParamFields DescribeGain(ParamId, const ParamValues&)
{
    return {{Real, "Gain", 0, 99.99}};
}

// The nudge keeps a controller that cuts off digits from taking 0.29 as 0.28.
QString FormatGain(ParamId, const ParamValues& values)
{
    return FormatFixed(static_cast<float>(values[0]) + 0.00001);
}

bool ParseGain(ParamId, const QString& reply, ParamValues& values)
{
    static const QRegularExpression kNumber(R"(^\s*[-+]?\.?\d)");
    if (!kNumber.match(reply).hasMatch())
        return false;
    values = {ParseReal(FormatG(ParseReal(reply)))};  // what is shown is what a write sends
    return true;
}

ParamFields DescribePulse(ParamId id, const ParamValues&)
{
    ParamField field{Radios, "Value"};
    if (id.type == kResultOutput)
        field.choices = {{"Output OFF if result is TRUE", 0}, {"Output ON if result is TRUE", 1}};
    else
        field.choices = {{"Input R takes priority over  input S", 0},
                         {"Input S takes priority over  input R", 1}};
    return {field};
}

/// Between the page's value and the controller's, in either direction.
int TranslatePulse(ParamId id, double value)
{
    return (value != 0) != (id.type == kResultOutput) ? 1 : 0;
}

QString FormatPulse(ParamId id, const ParamValues& values)
{
    return QString::number(TranslatePulse(id, values[0]));
}

bool ParsePulse(ParamId id, const QString& reply, ParamValues& values)
{
    const ParamValues numbers = LeadingNumbers(reply);
    if (!numbers.empty())
        values = ValuesOf({TranslatePulse(id, numbers[0])});
    return !numbers.empty();
}

// The days of the week

constexpr const char* kDayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
constexpr size_t kSunday = 6;

ParamFields DescribeDays(ParamId, const ParamValues&)
{
    ParamFields fields;
    for (const char* name : kDayNames)
        fields.push_back({Check, name});
    return fields;
}

ParamValues LoadDays(ParamId, const BLOCKPARAM_DATA& data)
{
    return {data.weekDay.days.begin(), data.weekDay.days.end()};
}

void StoreDays(const ParamValues& values, BLOCKPARAM_DATA& data)
{
    std::ranges::transform(values, data.weekDay.days.begin(), Truncate<int32_t>);
}

// Sunday comes first, and every other day behind a comma, even at the start.
QString FormatDays(ParamId, const ParamValues& values)
{
    QString text = values[kSunday] != 0 ? kDayNames[kSunday] : "";
    for (size_t day = 0; day < kSunday; ++day) {
        if (values[day] != 0)
            text += ',' + QString(kDayNames[day]);
    }
    return text;
}

bool ParseDays(ParamId, const QString& reply, ParamValues& values)
{
    std::ranges::transform(kDayNames, values.begin(),
                           [&](const char* name) { return reply.contains(name) ? 1 : 0; });
    return true;
}

// Two numbers and a flag

/// A number that the flag makes meaningless. It cannot be corrected then, so it must not be wrong.
ParamField NumberUnless(double flag, const char* label, double minimum, double maximum)
{
    return {Integer, label, minimum, maximum, {}, flag == 0, flag != 0};
}

ParamFields DescribeWeekTime(ParamId, const ParamValues& values)
{
    return {
        NumberUnless(values[2], "Hour", 0, 23), NumberUnless(values[2], "Minute", 0, 59), {Check, "Disable"}};
}

ParamFields DescribeYearMonth(ParamId, const ParamValues& values)
{
    return {NumberUnless(values[2], "Month", 1, 12), {Integer, "Day", 1, 31}, {Check, "Monthly"}};
}

ParamFields DescribeYearYear(ParamId, const ParamValues&)
{
    return {{Integer, "On year", 2000, 2099}, {Integer, "Off year", 2000, 2099}, {Check, "Yearly"}};
}

ParamValues LoadDate(ParamId, const BLOCKPARAM_DATA& data)
{
    return ValuesOf({data.weekTime.first, data.weekTime.second, data.weekTime.flag != 0});
}

void StoreDate(const ParamValues& values, BLOCKPARAM_DATA& data)
{
    data.weekTime = {Truncate(values[0]), Truncate(values[1]), Truncate(values[2])};
}

bool ParseDate(ParamId, const QString& reply, ParamValues& values)
{
    const ParamValues numbers = LeadingNumbers(reply);
    std::copy_n(numbers.begin(), std::min(numbers.size(), values.size()), values.begin());
    values[2] = values[2] != 0 ? 1 : 0;
    return !numbers.empty();
}

using Data = BLOCKPARAM_DATA;
using Kind = BlockParamKind;

constexpr ParamForm kForms[] = {
    {Kind::OnDelay, "Time", DescribeTime, LoadTime, StoreTime, FormatTime, ParseTime},
    {Kind::EdgeTrigger, "Shift register bit at the output  connector", DescribeEdge, LoadNumber<&Data::edge>,
     StoreNumber<&Data::edge>, FormatNumbers, ParseEdge},
    {Kind::Counter, "", DescribeCounter, LoadNumber<&Data::counter>, StoreNumber<&Data::counter>,
     FormatNumbers, ParseCounter},
    {Kind::PulseRelay, "", DescribePulse, LoadNumber<&Data::pulse>, StoreNumber<&Data::pulse>, FormatPulse,
     ParsePulse},
    {Kind::Gain, "Gain", DescribeGain, LoadNumber<&Data::gain>, StoreNumber<&Data::gain>, FormatGain,
     ParseGain},
    {Kind::WeekTime, "", DescribeWeekTime, LoadDate, StoreDate, FormatNumbers, ParseDate},
    {Kind::WeekDay, "Weekday", DescribeDays, LoadDays, StoreDays, FormatDays, ParseDays},
    {Kind::YearMonth, "", DescribeYearMonth, LoadDate, StoreDate, FormatNumbers, ParseDate},
    {Kind::YearYear, "", DescribeYearYear, LoadDate, StoreDate, FormatNumbers, ParseDate},
};

}  // namespace

bool ParamField::Accepts(double value) const
{
    return value >= minimum && value <= maximum && (control == Real || value == std::trunc(value));
}

const ParamForm* FindParamForm(ParamId id)
{
    const ParamForm* form =
        std::ranges::find(kForms, BlockParam_GetKind(id.type, id.parameter), &ParamForm::kind);
    return form == std::end(kForms) ? nullptr : form;
}

QString DescribeRanges(const ParamFields& fields)
{
    QStringList ranges;
    for (const ParamField& field : fields) {
        if (field.control == Integer || field.control == Real || fields.size() == 1) {
            const QString name = field.label.toLower().remove(' ');
            ranges << FormatDecimal(field.minimum) + "<=" + name + "<=" + FormatDecimal(field.maximum);
        }
    }
    return "Data range: " + ranges.join(", ");
}

}  // namespace vexo
