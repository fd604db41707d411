#include "services/comm/register_map.h"

#include "core/device/area.h"
#include "core/platform/ini.h"
#include "core/platform/register_address.h"
#include "services/comm/link_text.h"

namespace vexo::comm {

using modbus::Table;

namespace {

constexpr QStringView kAreaNames[] = {u"I", u"Q", u"M", u"F", u"AI", u"AQ", u"AM", u"AF", u"REG"};

std::optional<Table> TableNamed(const QString& name)
{
    constexpr std::pair<QStringView, Table> kTables[] = {
        {u"coils", Table::Coils},
        {u"discrete inputs", Table::DiscreteInputs},
        {u"holding registers", Table::HoldingRegisters},
        {u"input registers", Table::InputRegisters},
    };
    for (const auto& [known, table] : kTables) {
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return table;
    }
    return std::nullopt;
}

}  // namespace

RegisterMap::RegisterMap(const QString& path)
{
    CIni file(path);
    for (const QStringView name : kAreaNames) {
        const Area* area = FindArea(name);
        file.SetSection(name.toString());
        const auto table = TableNamed(file.GetString("Table"));
        const auto base = ParseField(file.GetString("Base"), 0, modbus::kTableSize - 1);
        if (table && base && modbus::HoldsBits(*table) == area->IsDigital())
            m_placements[area] = {*table, *base};
    }
}

std::optional<Span> RegisterMap::Locate(const Area& area, int module, int start, int itemCount) const
{
    const auto found = m_placements.find(&area);
    if (found == m_placements.end())
        return std::nullopt;
    const auto [table, base] = found->second;
    const std::int64_t entriesPerItem = area.width == Area::Width::DoubleWord ? 2 : 1;
    const std::int64_t address =
        base + entriesPerItem * GetRegAddressFromExtNum(area.uploadType, module, start);
    const std::int64_t count = entriesPerItem * itemCount;
    if (address + count > modbus::kTableSize)
        return std::nullopt;
    return Span{table, static_cast<int>(address), static_cast<int>(count)};
}

}  // namespace vexo::comm
