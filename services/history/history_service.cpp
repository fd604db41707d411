#include "services/history/history_service.h"

#include "services/history/store_link.h"
#include "services/history/waiting_file.h"

#include <ranges>

namespace vexo {
namespace {

using namespace std::chrono_literals;

/// Half of the second that a crash may cost, which leaves the other half for writing.
constexpr auto kCommitPeriod = 500ms;
/// So many rows are worth a commit before the period is over.
constexpr size_t kRowsWorthACommit = 20'000;
constexpr auto kQueryTimeout = 30s;

}  // namespace

HistoryService::HistoryService(const StoreSettings& settings)
    : m_backlog(settings.queueRows)
    , m_thread([this, settings] { Run(settings); })
{}

HistoryService::~HistoryService()
{
    Stop();
}

void HistoryService::Save(std::span<const CDataUnit> rows)
{
    if (m_backlog.Add(rows) >= kRowsWorthACommit)
        Wake();
}

void HistoryService::Save(const CSaveEvent& event)
{
    m_backlog.Add(event);
    Wake();
}

void HistoryService::Save(DeviceEntry device)
{
    m_backlog.Add(std::move(device));
}

bool HistoryService::Stop()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wakeUp.notify_one();
        m_thread.join();
    }
    return m_allWritten;
}

bool HistoryService::RunAndWait(std::function<void(HistoryStore&)> work)
{
    std::unique_lock lock(m_mutex);
    if (m_stopping || m_backlog.IsInOutage())
        return false;
    m_jobs.push_back({std::move(work), {}});
    std::future<bool> succeeded = m_jobs.back().succeeded.get_future();
    lock.unlock();
    m_wakeUp.notify_one();
    return succeeded.wait_for(kQueryTimeout) == std::future_status::ready && succeeded.get();
}

void HistoryService::Wake()
{
    if (m_backlog.IsInOutage())
        return;  // the period sets the pace of new attempts
    const std::lock_guard lock(m_mutex);
    m_urgent = true;
    m_wakeUp.notify_one();
}

void HistoryService::Run(const StoreSettings& settings)
{
    StoreLink link(settings);
    WaitingFile waiting(settings.waitingFile);
    Restore(waiting);
    auto nextCommit = std::chrono::steady_clock::now() + kCommitPeriod;
    for (bool isLastRound = false; !isLastRound;) {
        std::unique_lock lock(m_mutex);
        m_wakeUp.wait_until(lock, nextCommit, [this] { return m_stopping || m_urgent || !m_jobs.empty(); });
        isLastRound = m_stopping;
        m_urgent = false;
        std::vector<Job> jobs = std::exchange(m_jobs, {});
        lock.unlock();

        nextCommit = std::chrono::steady_clock::now() + kCommitPeriod;
        m_allWritten = Commit(link, waiting);
        // At the end every row goes into its place, where any build finds it. Rows that stay where they
        // wait are safe too, and go there at the next start.
        if (isLastRound && m_allWritten)
            link.Attempt([](HistoryStore& store) { store.Settle(); });
        if (isLastRound && !m_allWritten)
            Keep(waiting);
        for (Job& job : jobs)
            job.succeeded.set_value(m_allWritten && Attempt(link, job.work));
    }
}

void HistoryService::Restore(WaitingFile& waiting)
{
    std::vector<Batch> batches = waiting.Read([this](const SeriesKey& key) { return m_backlog.Intern(key); });
    m_isWaitingKept = !batches.empty();
    m_waitingHasIds =
        std::ranges::all_of(batches, [](const Batch& batch) { return batch.firstId.has_value(); });
    std::ranges::move(batches, std::back_inserter(m_delivery));
}

void HistoryService::Deliver(HistoryStore& store, WaitingFile& waiting)
{
    if (!m_waitingHasIds) {
        // Noted before the first attempt, an end at any moment of the delivery leaves the file with the ids
        // under which its rows may already be written, and the next start writes the same rows over them.
        for (Batch& batch : m_delivery)
            store.GiveIds(batch);
        QString reason;
        if (!waiting.KeepIds({m_delivery.begin(), m_delivery.end()}, &reason))
            qWarning(
                "History: the ids of the rows that waited at the last end can't be noted in %s, so an end "
                "before they are delivered would deliver them twice: %s",
                qUtf8Printable(waiting.File()), qUtf8Printable(reason));
        m_waitingHasIds = true;
    }
    size_t rows = 0;
    size_t events = 0;
    for (const Batch& batch : m_delivery) {
        rows += batch.samples.size();
        events += batch.events.size();
    }
    qInfo("History: delivering the %zu rows and %zu events that waited at the last end...", rows, events);
    WriteInTurn(store, m_delivery);
    waiting.Forget();
    m_isWaitingKept = false;
    qInfo("History: the rows that waited at the last end are delivered.");
}

void HistoryService::WriteInTurn(HistoryStore& store, std::deque<Batch>& batches)
{
    while (!batches.empty()) {
        if (!batches.front().IsEmpty())
            store.Write(batches.front());
        batches.pop_front();
    }
}

void HistoryService::Keep(WaitingFile& waiting)
{
    std::vector<Batch> batches;
    for (std::deque<Batch>* queue : {&m_unwritten, &m_delivery})
        std::ranges::move(std::exchange(*queue, {}), std::back_inserter(batches));
    batches.push_back(m_backlog.TakeAtEnd());
    std::erase_if(batches, [](const Batch& batch) { return batch.IsEmpty(); });
    QString reason;
    if (!waiting.Keep(batches, &reason)) {
        qWarning("History: the database can't be reached, and the rows that wait for it are lost, since they "
                 "can't be kept for the next start: %s",
                 qUtf8Printable(reason));
        return;
    }
    qWarning(
        "History: the database can't be reached; the rows that wait for it are delivered at the next start.");
}

bool HistoryService::Commit(StoreLink& link, WaitingFile& waiting)
{
    // Rows leave the backlog only once there is a connection, and only after those of a failed commit and
    // those that waited at the last end.
    const auto writeAll = [&](HistoryStore& store) {
        store.CheckFile();
        TellWhyBlocksAreTexts(store);
        WriteAccount(store);
        WriteInTurn(store, m_unwritten);
        if (m_isWaitingKept)
            Deliver(store, waiting);
        m_unwritten.push_back(m_backlog.Take());
        WriteInTurn(store, m_unwritten);
    };
    return Attempt(link, writeAll);
}

void HistoryService::WriteAccount(HistoryStore& store)
{
    // A connection proves little, a file being there even less: the store is back once it took a commit.
    // Each write is under the same time and id, so a commit whose answer was lost is replaced, and so is
    // an account that rows dropped while it was written made out of date. Rows that never stop being
    // dropped are told of by the next account.
    constexpr int kMostWrites = 3;
    std::optional<Backlog::Account> account;
    for (int writes = 1; (account = m_backlog.AccountSoFar()); ++writes) {
        if (m_account)
            m_account->events.front().text = account->event.text;
        else
            m_account.emplace().events.push_back(account->event);
        store.Write(*m_account);
        if (m_backlog.Settle(*account, writes >= kMostWrites)) {
            m_account.reset();
            qInfo("History: %s", qUtf8Printable(account->event.text));
            return;
        }
    }
}

void HistoryService::TellWhyBlocksAreTexts(const HistoryStore& store)
{
    // Each connection finds it anew, and a server may close one that lies idle.
    if (m_toldWhyBlocksAreTexts || store.WhyBlocksAreTexts().isEmpty())
        return;
    m_backlog.Tell(store.WhyBlocksAreTexts());
    m_toldWhyBlocksAreTexts = true;
}

bool HistoryService::Attempt(StoreLink& link, const std::function<void(HistoryStore&)>& work)
{
    const std::optional<StoreFailure> failure = link.Attempt(work);
    if (failure && m_backlog.NoteFailure(failure->reason, failure->lostFile))
        qWarning("History: the database can't be reached: %s", qUtf8Printable(failure->reason));
    return !failure;
}

}  // namespace vexo
