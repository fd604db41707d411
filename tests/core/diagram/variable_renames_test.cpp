#include "core/diagram/variable_renames.h"
#include "tests/support/test_support.h"

namespace vexo {
namespace {

VariableRenames InflowAndSwap()
{
    VariableRenames renames;
    renames.Add("Inflow", "InflowX");
    renames.Add("A", "B");
    renames.Add("B", "A");
    return renames;
}

TEST(VariableRenames, RenameWholeOperandsOfAFormulaOnly)
{
    const struct {
        QString formula;
        QString renamed;
    } kCases[] = {
        {"Inflow*2", "InflowX*2"},
        {"inflow+INFLOW", "InflowX+InflowX"},  // as a run looks them up
        {"InflowRate*2", "InflowRate*2"},
        {"(Inflow>1)AND(InflowRate<2)", "(InflowX>1)AND(InflowRate<2)"},
        {"(A>1)OR(B==0)", "(B>1)OR(A==0)"},  // both at once
        {"-Inflow", "-InflowX"},
        {"Inflow >5", "Inflow >5"},  // the operand is "Inflow ", another variable
        {"2.5*Inflow", "2.5*InflowX"},
        {"Inflow+(", "Inflow+("},  // a run cannot compile it either
        {"", ""},
    };
    const VariableRenames renames = InflowAndSwap();
    for (const auto& [formula, renamed] : kCases) {
        QString text = formula;
        EXPECT_EQ(renames.ApplyToFormula(text), formula != renamed) << formula;
        EXPECT_EQ(text, renamed) << formula;
    }
}

TEST(VariableRenames, RenameAWholeNameWithoutRegardToCase)
{
    const VariableRenames renames = InflowAndSwap();
    for (const auto& [name, renamed] : {std::pair<QString, QString>{"INFLOW", "InflowX"},
                                        {"Inflow2", "Inflow2"},
                                        {"A", "B"},
                                        {"Inflow*2", "Inflow*2"}}) {
        QString text = name;
        EXPECT_EQ(renames.Apply(text), name != renamed) << name;
        EXPECT_EQ(text, renamed);
    }
}

}  // namespace
}  // namespace vexo
