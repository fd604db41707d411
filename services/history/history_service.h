#pragma once

#include "services/history/backlog.h"
#include "services/history/store_settings.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace vexo {

class HistoryStore;
class StoreLink;
class WaitingFile;

/// The thread that alone talks to the store. It commits what was saved in batches, and answers queries in
/// between. Safe from any thread.
class HistoryService
{
public:
    explicit HistoryService(const StoreSettings& settings);
    ~HistoryService();

    /// None of these waits for the store.
    void Save(std::span<const CDataUnit> rows);
    void Save(const CSaveEvent& event);
    void Save(DeviceEntry device);
    std::optional<CSaveEvent> TakeNotice() { return m_backlog.TakeNotice(); }

    /// Runs `query` after all that was saved so far is written. Nothing when the store fails or takes too
    /// long; the query may then still be running, so it must own what it uses.
    template <class Result>
    std::optional<Result> Ask(std::function<Result(HistoryStore&)> query)
    {
        const auto result = std::make_shared<Result>();
        if (!RunAndWait([result, query](HistoryStore& store) { *result = query(store); }))
            return std::nullopt;
        return std::move(*result);
    }

    /// Makes a last attempt to write, keeps what is left for the next start, ends the thread, and tells
    /// whether everything is written.
    bool Stop();

private:
    struct Job {
        std::function<void(HistoryStore&)> work;
        std::promise<bool> succeeded;
    };

    bool RunAndWait(std::function<void(HistoryStore&)> work);
    void Wake();
    void Run(const StoreSettings& settings);
    bool Commit(StoreLink& link, WaitingFile& waiting);
    /// Tells the event log and the operator why blocks are kept as texts, once a start.
    void TellWhyBlocksAreTexts(const HistoryStore& store);
    /// Takes up what waited when the program last ended.
    void Restore(WaitingFile& waiting);
    /// Writes the event that ends an outage or a loss, if there is one to tell of.
    void WriteAccount(HistoryStore& store);
    /// Writes what waited at the last end, and then removes the file.
    void Deliver(HistoryStore& store, WaitingFile& waiting);
    /// Writes the batches of `batches` from the oldest, each in a transaction of its own, and drops each once
    /// it is written.
    static void WriteInTurn(HistoryStore& store, std::deque<Batch>& batches);
    /// Puts what still waits into the file, and says so.
    void Keep(WaitingFile& waiting);
    bool Attempt(StoreLink& link, const std::function<void(HistoryStore&)>& work);

    Backlog m_backlog;

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::vector<Job> m_jobs;
    bool m_urgent = false;
    bool m_stopping = false;

    // These belong to the thread.
    /// What was taken from the backlog but not written, such as a batch whose commit failed. Each keeps its
    /// ids, so that writing it again replaces what a commit whose answer was lost wrote.
    std::deque<Batch> m_unwritten;
    /// The event that ends the outage while its write has failed, with the time and id of the first attempt.
    std::optional<Batch> m_account;
    /// The batches of the file that waited at the last end, until they are written. They go before what the
    /// backlog holds, which may have newer rows of the same hours and devices.
    std::deque<Batch> m_delivery;
    /// The file still holds `m_delivery`, and then whether it holds their ids too.
    bool m_isWaitingKept = false;
    bool m_waitingHasIds = false;
    bool m_allWritten = true;
    bool m_toldWhyBlocksAreTexts = false;

    std::thread m_thread;
};

}  // namespace vexo
