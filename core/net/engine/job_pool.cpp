#include "core/net/engine/job_pool.h"

namespace vexo {

bool JobPool::Add(JobItem job)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_enabled)
        return false;
    m_jobs.push_back(std::move(job));
    m_changed.notify_one();
    return true;
}

void JobPool::SetWorkers(size_t count)
{
    Resize(count, true);
}

void JobPool::ShutDown()
{
    Resize(0, false);
}

void JobPool::Resize(size_t count, bool enabled)
{
    const std::scoped_lock resizing(m_resizeMutex);
    {
        const std::scoped_lock lock(m_mutex);
        m_wanted = count;
        m_enabled = enabled;
        if (!enabled)
            m_jobs.clear();
        m_changed.notify_all();
    }
    while (m_workers.size() > count) {
        m_workers.back().join();
        m_workers.pop_back();
    }
    while (m_workers.size() < count)
        m_workers.emplace_back(&JobPool::Work, this, m_workers.size());
}

void JobPool::Work(size_t index)
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return index >= m_wanted || !m_jobs.empty(); });
        if (index >= m_wanted)
            return;
        const JobItem job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        m_process(job);
    }
}

}  // namespace vexo
