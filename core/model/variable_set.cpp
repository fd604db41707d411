#include "core/model/variable_set.h"

#include "core/device/change_count.h"
#include "core/platform/files.h"
#include "core/platform/text.h"

#include <QScopeGuard>

#include <atomic>

namespace vexo {

size_t VariableSet::NoCase::operator()(const QString& name) const
{
    size_t hash = 0;
    for (const QChar c : name) {
        if (c.unicode() < 0x80)
            hash = hash * 131 + (c.unicode() | 0x20);
        else if (!c.isSurrogate())
            hash = hash * 131 + (c.toCaseFolded().unicode() | 0x20);
    }
    return hash;
}

bool VariableSet::NoCase::operator()(const QString& a, const QString& b) const
{
    return a == b || EqualsNoCase(a, b);
}

void VariableSet::Kind::Serialize(Archive& archive)
{
    const auto reindex = qScopeGuard([&] {  // also after a failure, for what was read until then
        if (archive.IsLoading())
            Reindex();
    });
    archive.TransferObjects(list, NullEntries::Drop);
}

CVariableObj* VariableSet::Kind::Find(const QString& name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

void VariableSet::Kind::Index(CVariableObj& variable)
{
    variable.SetDigitalAnalog(isDigital);  // older records do not say, so the list decides
    if (!variable.GetName().isEmpty())
        byName.try_emplace(variable.GetName(), &variable);
}

void VariableSet::Kind::Reindex()
{
    byName.clear();
    byName.reserve(list.size());
    for (const auto& variable : list)
        Index(*variable);
}

void VariableSet::RevisionNumber::Renew()
{
    static std::atomic<std::uint64_t> last{0};
    number = ++last;
    // What a name finds may have changed.
    ChangeCount::Advance();
}

void VariableSet::Serialize(Archive& archive)
{
    if (archive.IsLoading())
        m_revision.Renew();
    archive.Transfer(m_digital, m_analog);
}

CVariableObj* VariableSet::Find(const QString& name) const
{
    CVariableObj* digital = FindDigital(name);
    return digital ? digital : FindAnalog(name);
}

void VariableSet::Add(std::unique_ptr<CVariableObj> variable)
{
    Kind& kind = variable->IsDigitalAnalog() ? m_digital : m_analog;
    kind.Index(*kind.list.emplace_back(std::move(variable)));
    m_revision.Renew();
}

void VariableSet::RemoveIf(const std::function<bool(const CVariableObj&)>& isVictim)
{
    for (Kind* kind : {&m_digital, &m_analog}) {
        std::erase_if(kind->list, [&](const auto& variable) { return isVictim(*variable); });
        kind->Reindex();
    }
    m_revision.Renew();
}

std::optional<VariableSet> ReadVariableTable(const QString& path)
{
    try {
        VariableSet variables;
        LoadRecord(variables, ReadFile(path).value_or(QByteArray()), ClassTable().Add<CVariableObj>());
        return variables;
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

}  // namespace vexo
