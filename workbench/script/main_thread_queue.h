#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

namespace vexo {

/// Carries work from the script thread to the main thread, which owns the project and the windows.
/// Unlike a blocking connection it can be given up on, so Stop never waits for a script that waits for Stop.
class MainThreadQueue : public QObject
{
    Q_OBJECT

public:
    /// Gives the waiting script thread its answer, at once or later.
    using Reply = std::function<void(double)>;

    MainThreadQueue();

    void Post(std::function<void()> task);
    /// Posts the request and waits for its reply. Nothing when the run is stopped first.
    std::optional<double> Ask(std::function<void(Reply)> request, const std::stop_token& stop);
    /// Drops the tasks that have not begun.
    void Clear();

signals:
    void Posted();

private:
    void RunNext();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace vexo
