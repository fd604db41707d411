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
    bool Commit(StoreLink& link);
    /// Tells the event log and the operator why blocks are kept as texts, once a start.
    void TellWhyBlocksAreTexts(const HistoryStore& store);
    /// Takes up what waited when the program last ended, and tells whether there was any.
    bool Restore(WaitingFile& waiting);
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
    Batch m_unwritten;
    bool m_allWritten = true;
    bool m_toldWhyBlocksAreTexts = false;

    std::thread m_thread;
};

}  // namespace vexo
