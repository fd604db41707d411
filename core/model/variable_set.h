#pragma once

#include "core/model/variable.h"

#include <optional>

namespace vexo {

/// The digital and the analog variables of a project, in their order and by name without regard to case.
/// Its stored form is also the file "variable.tbl".
class VariableSet
{
public:
    void Serialize(Archive& archive);

    const VariableList& Digital() const { return m_digital.list; }
    const VariableList& Analog() const { return m_analog.list; }
    /// Calls `visit` with each digital, then each analog variable.
    template <class Visit>
    void ForEach(const Visit& visit) const
    {
        for (const VariableList* list : {&Digital(), &Analog()}) {
            for (const auto& variable : *list)
                visit(*variable);
        }
    }

    /// The first variable of that name, or null. `Find` prefers a digital one.
    CVariableObj* FindDigital(const QString& name) const { return m_digital.Find(name); }
    CVariableObj* FindAnalog(const QString& name) const { return m_analog.Find(name); }
    CVariableObj* Find(const QString& name) const;

    /// Appends to the list of the variable's kind.
    void Add(std::unique_ptr<CVariableObj> variable);
    void RemoveIf(const std::function<bool(const CVariableObj&)>& isVictim);
    /// Changes whenever a variable may have come or gone; no two sets, nor two states of one, share a number.
    std::uint64_t Revision() const { return m_revision.number; }

private:
    /// A copy or a move is another set, and so gets a number of its own.
    struct RevisionNumber {
        RevisionNumber() { Renew(); }
        RevisionNumber(const RevisionNumber&) { Renew(); }
        RevisionNumber& operator=(const RevisionNumber&)
        {
            Renew();
            return *this;
        }
        void Renew();

        std::uint64_t number = 0;
    };

    struct NoCase {
        size_t operator()(const QString& name) const;
        bool operator()(const QString& a, const QString& b) const;
    };

    struct Kind {
        void Serialize(Archive& archive);
        CVariableObj* Find(const QString& name) const;
        void Index(CVariableObj& variable);
        void Reindex();

        bool isDigital;
        VariableList list;
        std::unordered_map<QString, CVariableObj*, NoCase, NoCase> byName;
    };

    Kind m_digital{true};
    Kind m_analog{false};
    RevisionNumber m_revision;
};

/// The name of the file, in the program folder, in which the designer lists the variables for the script
/// editor.
inline const QString kVariableTableName = QStringLiteral("variable.tbl");

/// Nothing when the file is missing or damaged.
std::optional<VariableSet> ReadVariableTable(const QString& path);

}  // namespace vexo
