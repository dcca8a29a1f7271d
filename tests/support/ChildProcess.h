#pragma once
// A program run as a child process for tests that need a real process: its own signals, a real
// SIGKILL, files left behind for the next start. The child's stdout and stderr go to a file the
// test reads; the parent waits by polling, always under a wall-clock bound.
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/FileUtil.h"

namespace testsupport {

// Polls `done` every few milliseconds until it holds or `seconds` of wall time pass.
inline bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class ChildProcess {
public:
    // Starts `program` with `args`, the environment of this process plus `env` ("NAME=value"),
    // its output written to `outputFile` (emptied first).
    ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& outputFile,
                 const std::vector<std::string>& env = {})
        : output_(outputFile) {
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), args.begin(), args.end());
        // Everything the child needs is made before the fork: it only opens, duplicates and execs.
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const auto& mine : env) replaced |= mine.compare(0, name.size() + 1, name + "=") == 0;
            if (!replaced) envs.push_back(entry);
        }
        std::vector<char*> rawArgs, rawEnv;
        for (auto& a : argv) rawArgs.push_back(a.data());
        rawArgs.push_back(nullptr);
        for (auto& e : envs) rawEnv.push_back(e.data());
        rawEnv.push_back(nullptr);
        // Emptied here, not in the child: the parent may read it before the child has run.
        engine::FileUtil::WriteAllText(outputFile, "");
        pid_ = ::fork();
        if (pid_ != 0) return;
        int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        ::execve(program.c_str(), rawArgs.data(), rawEnv.data());
        ::_exit(127);
    }
    ~ChildProcess() {
        if (Running()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running() const { return pid_ > 0 && !exited_; }
    void Signal(int sig) const {
        if (Running()) ::kill(pid_, sig);
    }
    std::string Output() const {
        auto text = engine::FileUtil::TryReadAllText(output_);
        return text ? *text : std::string();
    }
    bool OutputHas(const std::string& text) const { return Output().find(text) != std::string::npos; }

    // Waits until the child has ended; its exit code, or -1 (no end in time), or 128 + the signal
    // that ended it.
    int WaitExit(double seconds) {
        if (exited_) return code_;
        WaitFor([this] { return Reap(WNOHANG); }, seconds);
        return exited_ ? code_ : -1;
    }
    // Waits until the child is stopped (SIGSTOP or its own raise of it).
    bool WaitStopped(double seconds) {
        return WaitFor([this] {
            int status = 0;
            pid_t r = ::waitpid(pid_, &status, WNOHANG | WUNTRACED);
            if (r == pid_ && WIFSTOPPED(status)) return true;
            if (r == pid_) Record(status);
            return exited_;
        }, seconds) && !exited_;
    }
    // SIGKILL, and waits for the end.
    void Kill() {
        Signal(SIGKILL);
        WaitExit(10);
    }

private:
    bool Reap(int flags) {
        int status = 0;
        pid_t r = ::waitpid(pid_, &status, flags);
        if (r == pid_) Record(status);
        return exited_;
    }
    void Record(int status) {
        if (WIFEXITED(status)) {
            exited_ = true;
            code_ = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            exited_ = true;
            code_ = 128 + WTERMSIG(status);
        }
    }

    std::string output_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int code_ = -1;
};

}  // namespace testsupport
