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
    bool isWaitingKept = Restore(waiting);
    auto nextCommit = std::chrono::steady_clock::now() + kCommitPeriod;
    for (bool isLastRound = false; !isLastRound;) {
        std::unique_lock lock(m_mutex);
        m_wakeUp.wait_until(lock, nextCommit, [this] { return m_stopping || m_urgent || !m_jobs.empty(); });
        isLastRound = m_stopping;
        m_urgent = false;
        std::vector<Job> jobs = std::exchange(m_jobs, {});
        lock.unlock();

        nextCommit = std::chrono::steady_clock::now() + kCommitPeriod;
        m_allWritten = Commit(link);
        // At the end every row goes into its place, where any build finds it. Rows that stay where they
        // wait are safe too, and go there at the next start.
        if (isLastRound && m_allWritten)
            link.Attempt([](HistoryStore& store) { store.Settle(); });
        if (m_allWritten && isWaitingKept) {
            waiting.Forget();
            isWaitingKept = false;
        }
        if (isLastRound && !m_allWritten)
            Keep(waiting);
        for (Job& job : jobs)
            job.succeeded.set_value(m_allWritten && Attempt(link, job.work));
    }
}

bool HistoryService::Restore(WaitingFile& waiting)
{
    std::vector<Batch> batches = waiting.Read([this](const SeriesKey& key) { return m_backlog.Intern(key); });
    // Only rows of a failed commit have ids, and they are written first.
    // Newest first, by iterators: the compiler under clang-tidy does not take the library's views.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->firstId && m_unwritten.IsEmpty())
            m_unwritten = std::move(*batch);
        else
            m_backlog.Restore(std::move(*batch));
    }
    return !batches.empty();
}

void HistoryService::Keep(WaitingFile& waiting)
{
    std::vector<Batch> batches;
    batches.push_back(std::exchange(m_unwritten, {}));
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

bool HistoryService::Commit(StoreLink& link)
{
    // Rows leave the backlog only once there is a connection, and only after those of a failed commit.
    const auto writeAll = [this](HistoryStore& store) {
        store.CheckFile();
        TellWhyBlocksAreTexts(store);
        if (!m_unwritten.IsEmpty())
            store.Write(m_unwritten);
        m_unwritten = m_backlog.Take();
        if (!m_unwritten.IsEmpty())
            store.Write(m_unwritten);
        m_unwritten = {};
    };
    if (!Attempt(link, writeAll))
        return false;
    const bool addedReport = m_backlog.NoteSuccess();
    return !addedReport || Attempt(link, writeAll);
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
    if (failure)
        m_backlog.NoteFailure(failure->reason, failure->lostFile);
    return !failure;
}

}  // namespace vexo
