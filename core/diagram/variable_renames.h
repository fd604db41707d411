#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vexo {

/// New names for variables that the table renamed. Old names are compared without regard to case, as a run
/// looks variables up, and all of them are applied at once, so that two variables may swap their names.
class VariableRenames
{
public:
    void Add(const QString& from, const QString& to);
    bool IsEmpty() const { return m_changes.empty(); }
    /// Old and new names, in the order in which they were added.
    const std::vector<std::pair<QString, QString>>& Changes() const { return m_changes; }
    /// The new name of `name`, or nothing when it was not renamed.
    std::optional<QString> NewName(QStringView name) const;
    /// Whether `name` is one of the old names.
    bool Renames(QStringView name) const { return NewName(name).has_value(); }

    /// Replaces a text that is one whole name. True when it changed.
    bool Apply(QString& name) const;
    /// Replaces each variable that the formula names, and leaves every other character where it stands. A
    /// formula that a run could not compile is left as it is.
    bool ApplyToFormula(QString& formula) const;

private:
    std::vector<std::pair<QString, QString>> m_changes;
    QHash<QString, QString> m_newNames;  ///< by the case-folded old name
};

}  // namespace vexo
