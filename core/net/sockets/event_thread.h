#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class QAbstractEventDispatcher;
class QObject;

namespace vexo {

/// A thread that serves sockets and timers, and runs the tasks that other threads hand it, in order.
class EventThread
{
public:
    EventThread() = default;
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;
    ~EventThread() { Stop(); }

    void Start();
    /// Runs the tasks that still wait, then ends the thread. Not to be called from the thread itself.
    void Stop();

    /// Both are false, and drop the task, while the thread is stopped. `Call` waits until the task has run.
    bool Post(std::function<void()> task);
    bool Call(const std::function<void()>& task);

    bool IsCurrent() const;
    /// For tasks: a parent for objects that shall be deleted on the thread when it ends.
    QObject* Owner() const { return m_owner; }

private:
    void Run();
    bool RunTasks();

    std::thread m_thread;
    QObject* m_owner = nullptr;

    std::mutex m_mutex;
    bool m_running = false;
    QAbstractEventDispatcher* m_dispatcher = nullptr;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace vexo
