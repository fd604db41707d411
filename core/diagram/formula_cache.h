#pragma once

#include "core/diagram/entity_records.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vexo {

class CRealComputer;

/// The formulas of one element, each compiled once and again only when its text changes.
class FormulaCache
{
public:
    FormulaCache();
    ~FormulaCache();

    /// `slot` is a small number that the caller keeps for this formula.
    double Evaluate(size_t slot, const QString& formula, const VariableReader& read);
    void Clear();

private:
    std::vector<std::unique_ptr<CRealComputer>> m_slots;
};

/// The variables that `formula` names.
QStringList VariablesOfFormula(const QString& formula);

}  // namespace vexo
