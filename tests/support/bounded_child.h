#pragma once

// Runs a piece of a test in a child process that a watchdog ends after a bound, so that a call
// that would block for ever (opening a FIFO, waiting for a worker) fails the test instead of
// hanging it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace test_support {

struct ChildEnd {
    bool exited = false;
    int code = -1;
    int signal = 0;
    bool Succeeded() const { return exited && code == 0; }
    std::string Describe() const {
        if (exited) return "exited with " + std::to_string(code);
        if (signal == SIGALRM) return "did not finish within its bound (watchdog)";
        return "ended by signal " + std::to_string(signal);
    }
};

// Runs `body` in a child; its return value is the child's exit code. The child gets SIGALRM after
// `boundSeconds`, which ends it.
inline ChildEnd RunBounded(const std::function<int()>& body, unsigned boundSeconds = 10) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(boundSeconds);
        ::_exit(body());
    }
    ChildEnd end;
    if (child < 0) return end;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

}  // namespace test_support
