#include "core/engine/database_dll.h"

#include "core/engine/background_work.h"
#include "core/engine/database_exports.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

using TableName = std::array<char, database::kTableNameBytes>;

QByteArray DeviceRequest(int address, const QString& uniqueId, const QString& name)
{
    constexpr qsizetype kMaxTextBytes = database::kTableNameBytes - 1;
    QByteArray request(database::kDeviceRequestTextOffset, '\0');
    request[0] = static_cast<char>(address >> 8);
    request[1] = static_cast<char>(address);
    request += EncodeText(uniqueId, kMaxTextBytes) + '\0' + EncodeText(name, kMaxTextBytes);
    return request.leftJustified(database::kDeviceRequestBytes, '\0');
}

/// Callers index their tables by hour and day.
HistoryResult ReadReport(const std::function<int(CDataUnit*)>& read)
{
    std::vector<CDataUnit> rows(kHistoryReportRows);
    const int count = read(rows.data());
    rows.resize(static_cast<size_t>(std::clamp(count, 0, kHistoryReportRows)));
    std::erase_if(
        rows, [](const CDataUnit& row) { return !row.time.Date().isValid() || !row.time.Time().isValid(); });
    return {std::move(rows), count >= 0};
}

}  // namespace

template <class Signature, class... Arguments>
int CDatabaseDLL::Call(const char* name, Arguments... arguments) const
{
    Signature* function = m_library.Resolve<Signature>(name);
    return function ? function(arguments...) : 0;
}

CDatabaseDLL::CDatabaseDLL(const QString& path)
{
    if (!m_library.Load(path.isEmpty() ? SharedLibrary::PathOf(GetProgramFolder(), "Database") : path))
        ShowError("can't load Database.DLL!", "ERR");
}

CDatabaseDLL::~CDatabaseDLL()
{
    FinishBackgroundWork();
    if (m_opened)
        CloseDatabase();
}

int CDatabaseDLL::OpenDatabase()
{
    m_opened = true;
    return Call<database::OpenDatabase>("OpenDatabase");
}

int CDatabaseDLL::CloseDatabase()
{
    m_opened = false;
    return Call<database::CloseDatabase>("CloseDatabase");
}

QString CDatabaseDLL::CreateDeviceTable(int address, const QString& uniqueId, const QString& name) const
{
    TableName table{};
    Call<database::CreateDeviceTable>("CreateDeviceTable", DeviceRequest(address, uniqueId, name).constData(),
                                      table.data());
    return ReadField(table);
}

QString CDatabaseDLL::GetDeviceTableName(const QString& uniqueId) const
{
    TableName table{};
    Call<database::GetDeviceTableName>("GetDeviceTableName", EncodeText(uniqueId).constData(), table.data());
    return ReadField(table);
}

int CDatabaseDLL::CreateDayTable(int year, int month, int day) const
{
    return Call<database::CreateDayTable>("CreateDayTable", year, month, day);
}

int CDatabaseDLL::CreateMonthTable(int year, int month) const
{
    return Call<database::CreateMonthTable>("CreateMonthTable", year, month);
}

int CDatabaseDLL::CreateTable_Debug(const QString& table) const
{
    return Call<database::CreateTable_Debug>("CreateTable_Debug", EncodeText(table).constData());
}

int CDatabaseDLL::SaveDeviceData(std::span<const CDataUnit> rows) const
{
    return Call<database::SaveDeviceData>("SaveDeviceData", rows.data(), static_cast<int>(rows.size()));
}

int CDatabaseDLL::SaveEvent(const CSaveEvent& event) const
{
    return Call<database::SaveEvent>("SaveEvent", &event);
}

std::vector<CSaveEvent> CDatabaseDLL::TakeNotices() const
{
    std::vector<CSaveEvent> notices;
    for (CSaveEvent notice; Call<database::TakeDatabaseNotice>("TakeDatabaseNotice", &notice) > 0;)
        notices.push_back(notice);
    return notices;
}

HistoryResult CDatabaseDLL::Query(const HistoryQuery& query) const
{
    return QueryHistory(query, std::bind_front(&CDatabaseDLL::GetDeviceData, this));
}

bool CDatabaseDLL::QueryPages(const HistoryQuery& query, const HistoryRowsTaker& take) const
{
    return QueryHistoryPages(query, std::bind_front(&CDatabaseDLL::GetDeviceData, this), take);
}

int CDatabaseDLL::GetDeviceData(const QString& table, const QString& name, const HistoryBound& start,
                                const HistoryBound& end, std::span<CDataUnit, kHistoryPageRows> page) const
{
    const int count = Call<database::GetDeviceData>("GetDeviceData", EncodeText(table).constData(),
                                                    EncodeText(name).constData(), &start, &end, page.data());
    return std::min(count, kHistoryPageRows);
}

HistoryResult CDatabaseDLL::GetDayData(const QString& variable, int year, int month, int day) const
{
    return ReadReport([&](CDataUnit* rows) {
        return Call<database::GetDayData>("GetDayData", EncodeText(variable).constData(), year, month, day,
                                          rows);
    });
}

HistoryResult CDatabaseDLL::GetMonthData(const QString& variable, int year, int month) const
{
    return ReadReport([&](CDataUnit* rows) {
        return Call<database::GetMonthData>("GetMonthData", EncodeText(variable).constData(), year, month,
                                            rows);
    });
}

int CDatabaseDLL::GetFileNameData(const QString& table) const
{
    return Call<database::GetFileNameData>("GetFileNameData", EncodeText(table).constData());
}

}  // namespace vexo
