#include "core/engine/database_exports.h"
#include "core/platform/shared_library.h"
#include "core/platform/text.h"
#include "services/history/history_service.h"
#include "services/history/history_store.h"

#include <QCoreApplication>

#include <algorithm>

using namespace vexo;

// Declared through the shared types, so that the library cannot drift from its binding.
VEXO_EXPORT database::OpenDatabase OpenDatabase;
VEXO_EXPORT database::CloseDatabase CloseDatabase;
VEXO_EXPORT database::CreateDeviceTable CreateDeviceTable;
VEXO_EXPORT database::GetDeviceTableName GetDeviceTableName;
VEXO_EXPORT database::CreateDayTable CreateDayTable;
VEXO_EXPORT database::CreateMonthTable CreateMonthTable;
VEXO_EXPORT database::CreateTable_Debug CreateTable_Debug;
VEXO_EXPORT database::SaveDeviceData SaveDeviceData;
VEXO_EXPORT database::SaveEvent SaveEvent;
VEXO_EXPORT database::GetDeviceData GetDeviceData;
VEXO_EXPORT database::GetDayData GetDayData;
VEXO_EXPORT database::GetMonthData GetMonthData;
VEXO_EXPORT database::GetFileNameData GetFileNameData;
VEXO_EXPORT database::TakeDatabaseNotice TakeDatabaseNotice;

namespace {

constexpr int kFailed = -1;

std::mutex serviceMutex;
std::shared_ptr<HistoryService> openService;

/// No exception may leave the library.
template <class Work>
int Guarded(int failure, Work work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        qWarning("History: %s", error.what());
        return failure;
    }
}

/// Gives `failure` also while the database is not open.
template <class Work>
int WithService(int failure, Work work)
{
    return Guarded(failure, [&] {
        std::unique_lock lock(serviceMutex);
        const std::shared_ptr<HistoryService> service = openService;
        lock.unlock();
        return service ? work(*service) : failure;
    });
}

int IsOpen()
{
    return WithService(0, [](HistoryService&) { return 1; });
}

/// The last moment at which Qt's drivers can still write.
void CloseWithApplication()
{
    CloseDatabase();
}

void StartService()
{
    const std::lock_guard lock(serviceMutex);
    if (openService)
        return;
    openService = std::make_shared<HistoryService>(StoreSettings::Load());
    qRemovePostRoutine(CloseWithApplication);
    qAddPostRoutine(CloseWithApplication);
}

QString TableOf(const QString& uniqueId)
{
    return uniqueId.isEmpty() ? kGlobalTableName : "device_" + uniqueId;
}

int ReadRows(DataUnitKind kind, const char* table, const char* name, const HistoryBound& start,
             const HistoryBound& end, CDataUnit* rows, int room)
{
    return WithService(kFailed, [&](HistoryService& service) {
        // "table@station" asks for the rows of another station.
        const QString asked = DecodeText(table);
        const qsizetype at = asked.lastIndexOf(u'@');
        const QString station = at < 0 ? QString() : asked.sliced(at + 1);
        const SeriesKey key = SeriesKey::Of(kind, at < 0 ? asked : asked.first(at), DecodeText(name));
        auto found =
            service.Ask<std::vector<CDataUnit>>([key, station, start, end, room](HistoryStore& store) {
                return store.Read(key, station, start, end, room);
            });
        if (!found || !rows)
            return kFailed;
        std::ranges::move(*found, rows);
        return static_cast<int>(found->size());
    });
}

int ReadReport(DataUnitKind kind, const char* variable, QDate first, QDate last, CDataUnit* rows)
{
    if (!first.isValid())
        return 0;
    return ReadRows(kind, "", variable, HistoryBound::At(SYSTEMTIME::From(first, QTime(0, 0))),
                    HistoryBound::At(SYSTEMTIME::From(last, QTime(23, 59, 59))), rows, kHistoryReportRows);
}

}  // namespace

int OpenDatabase()
{
    Guarded(0, [] {
        StartService();
        return 1;
    });
    return WithService(0, [](HistoryService& service) {
        const auto ping = [](HistoryStore& store) {
            store.Ping();
            return 1;
        };
        return service.Ask<int>(ping).value_or(0);
    });
}

int CloseDatabase()
{
    return Guarded(0, [] {
        std::unique_lock lock(serviceMutex);
        const std::shared_ptr<HistoryService> service = std::exchange(openService, nullptr);
        lock.unlock();
        return !service || service->Stop() ? 1 : 0;
    });
}

int CreateDeviceTable(const char* request, char* table)
{
    if (!request || !table)
        return 0;
    return Guarded(0, [&] {
        const int address = static_cast<uint8_t>(request[0]) << 8 | static_cast<uint8_t>(request[1]);
        const QByteArrayList texts = QByteArray(request, database::kDeviceRequestBytes)
                                         .sliced(database::kDeviceRequestTextOffset)
                                         .split('\0');
        const DeviceEntry device{TableOf(DecodeText(texts.value(0))), DecodeText(texts.value(1)), address};
        WriteField({table, database::kTableNameBytes}, device.table);
        return WithService(0, [&](HistoryService& service) {
            service.Save(device);
            return 1;
        });
    });
}

int GetDeviceTableName(const char* uniqueId, char* table)
{
    if (!table)
        return 0;
    return Guarded(0, [&] {
        WriteField({table, database::kTableNameBytes}, TableOf(DecodeText(uniqueId)));
        return 1;
    });
}

int CreateDayTable(int, int, int)
{
    return IsOpen();
}

int CreateMonthTable(int, int)
{
    return IsOpen();
}

int CreateTable_Debug(const char*)
{
    return IsOpen();
}

int SaveDeviceData(const CDataUnit* rows, int count)
{
    if (!rows || count <= 0)
        return 0;
    return WithService(0, [&](HistoryService& service) {
        service.Save({rows, static_cast<size_t>(count)});
        return count;
    });
}

int SaveEvent(const CSaveEvent* event)
{
    if (!event)
        return 0;
    return WithService(0, [&](HistoryService& service) {
        service.Save(*event);
        return 1;
    });
}

int GetDeviceData(const char* table, const char* name, const HistoryBound* start, const HistoryBound* end,
                  CDataUnit* page)
{
    if (!start || !end)
        return kFailed;
    const int room = start->limit > 0 ? std::min(start->limit, kHistoryPageRows) : kHistoryPageRows;
    return ReadRows(DataUnitKind::Value, table, name, *start, *end, page, room);
}

int GetDayData(const char* variable, int year, int month, int day, CDataUnit* rows)
{
    const QDate date(year, month, day);
    return ReadReport(DataUnitKind::Day, variable, date, date, rows);
}

int GetMonthData(const char* variable, int year, int month, CDataUnit* rows)
{
    const QDate first(year, month, 1);
    return ReadReport(DataUnitKind::Month, variable, first, first.addDays(first.daysInMonth() - 1), rows);
}

int GetFileNameData(const char* table)
{
    return WithService(kFailed, [&](HistoryService& service) {
        const auto count = [name = DecodeText(table)](HistoryStore& store) { return store.CountRows(name); };
        return static_cast<int>(std::min<qint64>(service.Ask<qint64>(count).value_or(kFailed), INT_MAX));
    });
}

int TakeDatabaseNotice(CSaveEvent* notice)
{
    return WithService(0, [&](HistoryService& service) {
        const std::optional<CSaveEvent> taken = notice ? service.TakeNotice() : std::nullopt;
        if (taken)
            *notice = *taken;
        return taken ? 1 : 0;
    });
}
