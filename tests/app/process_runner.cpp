/*
 * Starts the vesk binary with posix_spawn, with standard input from /dev/null and standard output
 * and standard error each on a pipe of its own. It reads both pipes until both reach end of file,
 * then waits for the child to collect its exit status. RunVesk builds argv and envp from the
 * binary's path, the given arguments and the current environment plus the given entries. Drain
 * reads both pipes in turn, so a child that fills one pipe does not stall while the other is being
 * read.
 */
#include "process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

// The process's environment, copied as the child's starting environment.
extern char** environ;

namespace vesk::testing {
namespace {

// Polls both descriptors and reads whichever has an event. A read of 0 (end of file) or an error
// closes that descriptor and marks it -1, which poll then ignores. The loop ends when both are
// closed, and a failed poll is simply tried again.
void Drain(int out_fd, int err_fd, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
}

}  // namespace

ProcessResult RunVesk(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    // VESK_BINARY is both argv[0] and the path that is spawned.
    std::vector<std::string> words{VESK_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv and envp point into `words` and `env_strings`, so both must stay alive and unchanged
    // until the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    std::vector<std::string> env_strings;
    for (char** e = environ; *e != nullptr; ++e) env_strings.emplace_back(*e);
    env_strings.insert(env_strings.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : env_strings) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out_pipe[2];
    int err_pipe[2];
    // O_CLOEXEC keeps the pipe ends out of the child. dup2 clears that flag on descriptors 1 and
    // 2, so only those survive the exec.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent then closes its write ends; without that, Drain would never see end of file on
    // either pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    if (rc != 0) throw std::runtime_error(std::string("cannot start vesk: ") + std::strerror(rc));

    ProcessResult result;
    // Both pipes are read to their ends before waitpid, so a child writing more than a pipe holds
    // can finish.
    Drain(out_pipe[0], err_pipe[0], result.out, result.err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal reports -1.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace vesk::testing
