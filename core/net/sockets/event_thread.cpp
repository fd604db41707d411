#include "core/net/sockets/event_thread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include <future>

namespace vexo {
namespace {

thread_local const EventThread* currentThread = nullptr;

}  // namespace

void EventThread::Start()
{
    const std::scoped_lock lock(m_mutex);
    if (m_thread.joinable())
        return;
    m_running = true;
    m_thread = std::thread(&EventThread::Run, this);
}

void EventThread::Stop()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_running = false;
        if (m_dispatcher)
            m_dispatcher->wakeUp();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool EventThread::Post(std::function<void()> task)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_running)
        return false;
    m_tasks.push_back(std::move(task));
    if (m_dispatcher)
        m_dispatcher->wakeUp();
    return true;
}

bool EventThread::Call(const std::function<void()>& task)
{
    if (IsCurrent()) {
        task();
        return true;
    }
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> result = done->get_future();
    const bool posted = Post([&task, done] {
        task();
        done->set_value();
    });
    if (posted)
        result.wait();
    return posted;
}

bool EventThread::IsCurrent() const
{
    return currentThread == this;
}

// Tasks pass through a standard mutex, not Qt's event queue, so that the thread sanitizer sees the hand-over.
void EventThread::Run()
{
    currentThread = this;
    QEventLoop loop;
    QObject owner;
    m_owner = &owner;
    {
        const std::scoped_lock lock(m_mutex);
        m_dispatcher = QAbstractEventDispatcher::instance();
    }
    while (RunTasks()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    const std::scoped_lock lock(m_mutex);
    m_dispatcher = nullptr;
    m_owner = nullptr;
}

bool EventThread::RunTasks()
{
    std::unique_lock lock(m_mutex);
    const auto tasks = std::exchange(m_tasks, {});
    const bool running = m_running;
    lock.unlock();

    for (const auto& task : tasks)
        task();
    return running;
}

}  // namespace vexo
