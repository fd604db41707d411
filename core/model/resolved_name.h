#pragma once

#include <QString>

#include <cstdint>

namespace vexo {

class CVariableObj;

/// A variable's name as an element, an action or an alarm definition holds it, with the variable it named
/// when it was last looked up. A run looks each name up once, rather than at every tick, and again only when
/// the project's variables have changed since, or the name has.
class ResolvedName
{
public:
    ResolvedName() = default;
    explicit ResolvedName(QString name)
        : m_name(std::move(name))
    {}

    const QString& Name() const { return m_name; }
    /// Keeps what was found while the name stays the same.
    void Rename(const QString& name)
    {
        if (name != m_name)
            *this = ResolvedName(name);
    }

private:
    friend class CProjectObj;

    QString m_name;
    mutable const CVariableObj* m_variable = nullptr;
    /// That of the project's variables when `m_variable` was found; 0 before.
    mutable std::uint64_t m_revision = 0;
};

}  // namespace vexo
