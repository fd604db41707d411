#pragma once

#include <cstddef>

#if !defined(__x86_64__)
#include <ucontext.h>
#endif

namespace vexo {

/// Where a stack that is not running goes on: the registers that a function call keeps. Switching saves
/// them on the stack that is left and takes them from the other, without the system call for the signal
/// mask that the system's own context switch makes each time; the mask is the thread's and stays as it is.
class StackContext
{
public:
    /// The first switch to this context calls `entry` at the top of `stack`, which must never return.
    void Prepare(void* stack, std::size_t size, void (*entry)());
    /// Saves the running context into `from` and goes on in `to`; returns when switched back to `from`.
    static void Switch(StackContext& from, StackContext& to);

private:
#if defined(__x86_64__)
    void* m_top = nullptr;
#else
    ucontext_t m_context = {};
#endif
};

}  // namespace vexo
