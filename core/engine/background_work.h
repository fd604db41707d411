#pragma once

#include <functional>
#include <future>
#include <memory>

// Keeps what may wait for the history's store or the disk off the main thread, on which the scan runs.
namespace vexo {

/// For rare and large work, a search or an export: after each, the memory it freed goes back to the system.
void PostToBackground(std::function<void()> work);
/// Waits for all that was started. The binding of the history does so before it closes.
void FinishBackgroundWork();

/// `work` must own all that it uses, except the binding of the history. Dropping the future does not wait.
template <class Work>
auto RunInBackground(Work work)
{
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    auto result = task->get_future();
    PostToBackground([task] { (*task)(); });
    return result;
}

template <class Result>
bool IsReady(const std::future<Result>& result, std::chrono::milliseconds patience = {})
{
    return result.wait_for(patience) == std::future_status::ready;
}

}  // namespace vexo
