#pragma once
// Runs work in a forked child and kills the child with SIGKILL as soon as the work returns:
// no destructor runs, so only what was flushed survives. The work must not use anything the
// parent has open (a store, a scene); it builds its own, outside its own frame (an optional
// of the caller's, say), since the work's locals are destroyed when it returns.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// False when the child did not die by that SIGKILL.
inline bool RunInChildThenKill(const std::function<void()>& work)
{
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        work();
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
