#include "workbench/modules/module_layout.h"

namespace vexo {
namespace {

constexpr int kTopRowY = 19;
constexpr int kPowerPitch = 19;
constexpr int kInputPitch = 20;
constexpr QPoint kNextOutputRow(-9, 40);
constexpr QSize kLampSize(ModuleLayout::kLampSide, ModuleLayout::kLampSide);

constexpr KeyPlace kKeys12[] = {
    {kUpKey, {176, 82, 33, 21}},     {kDownKey, {174, 140, 33, 21}},   {kLeftKey, {154, 105, 21, 33}},
    {kRightKey, {207, 105, 21, 33}}, {kEscapeKey, {150, 161, 36, 23}}, {kOkKey, {196, 161, 36, 23}},
};

constexpr KeyPlace kKeys18[] = {
    {kUpKey, {182, 82, 33, 21}},     {kDownKey, {180, 140, 33, 21}},   {kLeftKey, {160, 105, 21, 33}},
    {kRightKey, {215, 105, 21, 33}}, {kEscapeKey, {154, 161, 36, 23}}, {kOkKey, {207, 161, 36, 23}},
};

constexpr KeyPlace kKeys26[] = {
    {kF1Key, {216, 56, 26, 17}},    {kF2Key, {256, 56, 26, 17}},     {kF3Key, {216, 79, 26, 17}},
    {kF4Key, {256, 79, 26, 17}},    {kUpKey, {236, 100, 28, 21}},    {kDownKey, {236, 139, 28, 21}},
    {kLeftKey, {218, 118, 28, 21}}, {kRightKey, {258, 118, 28, 21}}, {kEscapeKey, {216, 162, 26, 17}},
    {kOkKey, {256, 162, 26, 17}},
};

}  // namespace

const ModuleLayout kModuleLayout8{
    .width = 146,
    .firstInputX = 57,
    .firstOutput = {30, 166},
    .outputsPerRow = 2,
    .linkLamp = {67, 101, 9, 9},
    .labelEnd = {136, 145},
};

const ModuleLayout kModuleLayout12{
    .width = 250,
    .firstPowerX = 18,
    .firstInputX = 74,
    .firstOutput = {24, 206},
    .outputPitch = 55,
    .display = {16, 80, 118, 95},
    .displayColumns = 10,
    .keys = kKeys12,
    .firstKeyHitCode = 54,
};

const ModuleLayout kModuleLayout16{
    .width = 244,
    .firstInputX = 70,
    .firstOutput = {23, 167},
    .outputsPerRow = 4,
    .linkLamp = {115, 107, 9, 8},
    .labelEnd = {179, 138},
};

const ModuleLayout kModuleLayout18{
    .width = 320,
    .firstPowerX = 13,
    .firstInputX = 70,
    .firstOutput = {19, 206},
    .outputPitch = 50,
    .display = {19, 84, 118, 95},
    .displayColumns = 10,
    .keys = kKeys18,
    .firstKeyHitCode = 54,
};

const ModuleLayout kModuleLayout26{
    .width = 406,
    .firstPowerX = 17,
    .firstInputX = 74,
    .firstOutput = {16, 207},
    .outputPitch = 38,
    .countsInDecimal = true,
    .display = {16, 67, 182, 95},
    .displayColumns = 16,
    .keys = kKeys26,
    .firstKeyHitCode = 50,
};

QRect ModuleLayout::PowerLamp(int index) const
{
    return {QPoint(firstPowerX + index * kPowerPitch, kTopRowY), kLampSize};
}

QRect ModuleLayout::InputLamp(int index) const
{
    return {QPoint(firstInputX + index * kInputPitch, kTopRowY), kLampSize};
}

QRect ModuleLayout::OutputLamp(int index) const
{
    const QPoint alongRow(index % outputsPerRow * outputPitch, 0);
    return {firstOutput + alongRow + index / outputsPerRow * kNextOutputRow, kLampSize};
}

}  // namespace vexo
