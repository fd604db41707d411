#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vexo {

/// Work for a logical worker. The host gives the fields their meaning.
struct JobItem {
    uint32_t m_nValue1 = 0;
    uint32_t m_nValue2 = 0;
    QString m_sText;
};

/// The logical workers: threads that serve a queue of jobs, oldest first.
class JobPool
{
public:
    explicit JobPool(std::function<void(const JobItem&)> process)
        : m_process(std::move(process))
    {}
    ~JobPool() { ShutDown(); }

    /// False from `ShutDown` until the next `SetWorkers`.
    bool Add(JobItem job);
    /// Waits for surplus workers to finish their jobs, so a job must not call it.
    void SetWorkers(size_t count);
    /// Ends the workers and drops the jobs that wait.
    void ShutDown();

private:
    void Resize(size_t count, bool enabled);
    void Work(size_t index);

    std::function<void(const JobItem&)> m_process;
    std::mutex m_resizeMutex;
    std::vector<std::thread> m_workers;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<JobItem> m_jobs;
    size_t m_wanted = 0;
    bool m_enabled = true;
};

}  // namespace vexo
