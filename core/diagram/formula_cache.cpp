#include "core/diagram/formula_cache.h"

#include "core/formula/real_computer.h"

namespace vexo {

FormulaCache::FormulaCache() = default;
FormulaCache::~FormulaCache() = default;

double FormulaCache::Evaluate(size_t slot, const QString& formula, const VariableReader& read)
{
    if (slot >= m_slots.size())
        m_slots.resize(slot + 1);
    std::unique_ptr<CRealComputer>& computer = m_slots[slot];
    if (!computer || computer->GetFormula() != formula)
        computer = std::make_unique<CRealComputer>(formula);
    return computer->Evaluate([&](const QString& name) { return name.isEmpty() ? 0.0 : read(name); });
}

void FormulaCache::Clear()
{
    m_slots.clear();
}

QStringList VariablesOfFormula(const QString& formula)
{
    return CRealComputer(formula).GetVariableNames();
}

}  // namespace vexo
