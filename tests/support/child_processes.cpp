// Under the thread sanitizer, children are made as fork() makes them.
//
// Qt starts a program with clone(CLONE_VM | CLONE_VFORK): until it runs the program, the child works in the
// parent's memory, and the sanitizer's calls in the child change the state that it keeps for the parent's
// thread. That thread's locks then go unseen, and every later hand-over through them is reported as a race.
// A child that fork() makes has memory of its own, and the sanitizer prepares for fork() as it should.
// The linker keeps this file for the thread sanitizer only (see CMakeLists.txt).

#if defined(__SANITIZE_THREAD__)

#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>

extern "C" int clone(int (*run)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto* const parentTid = va_arg(rest, pid_t*);
    void* const tls = va_arg(rest, void*);
    auto* const childTid = va_arg(rest, pid_t*);
    va_end(rest);

    if ((flags & CLONE_VM) && !(flags & CLONE_THREAD)) {
        const pid_t child = fork();
        if (child == 0)
            _exit(run(argument));
        if (child > 0 && (flags & CLONE_PIDFD))
            *parentTid = static_cast<pid_t>(syscall(SYS_pidfd_open, child, 0));
        return child;
    }
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return next(run, stack, flags, argument, parentTid, tls, childTid);
}

#endif
