#include "workbench/script/main_thread_queue.h"

#include <condition_variable>

namespace vexo {

namespace {

/// The answer to one request. Both threads hold it, as either may be done with it first.
class PendingAnswer
{
public:
    void Give(double value)
    {
        const std::scoped_lock lock(m_mutex);
        m_value = value;
        m_given.notify_all();
    }

    std::optional<double> Await(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        m_given.wait(lock, stop, [this] { return m_value.has_value(); });
        return m_value;
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_given;
    std::optional<double> m_value;
};

}  // namespace

MainThreadQueue::MainThreadQueue()
{
    connect(this, &MainThreadQueue::Posted, this, &MainThreadQueue::RunNext, Qt::QueuedConnection);
}

void MainThreadQueue::Post(std::function<void()> task)
{
    const std::scoped_lock lock(m_mutex);
    m_tasks.push_back(std::move(task));
    emit Posted();
}

std::optional<double> MainThreadQueue::Ask(std::function<void(Reply)> request, const std::stop_token& stop)
{
    const auto answer = std::make_shared<PendingAnswer>();
    Post(
        [answer, request = std::move(request)] { request([answer](double value) { answer->Give(value); }); });
    return answer->Await(stop);
}

void MainThreadQueue::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_tasks.clear();
}

void MainThreadQueue::RunNext()
{
    std::unique_lock lock(m_mutex);
    if (m_tasks.empty())
        return;
    const std::function<void()> task = std::move(m_tasks.front());
    m_tasks.pop_front();
    lock.unlock();
    // Nothing may follow: while a task shows a message, the queue can be destroyed.
    task();
}

}  // namespace vexo
