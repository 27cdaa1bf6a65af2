/*
 * Forks and execs other programs from an argument vector, with no shell, either collecting their
 * combined output through a pipe until a deadline or sending it to a log file in the background.
 * Every child goes through ExecWithOutput, which ties its life to the forking process and
 * redirects its streams before exec. WaitFor polls waitpid without blocking, and ExitCodeOf turns
 * any abnormal end into -1.
 */
#include "tests/support/run_tool.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace support {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers point into argv's own strings, so argv must outlive the result; the trailing null
// ends the list as execvp requires.
std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// In the child: ends with its parent (a test that crashed leaves no
// simulator or tool behind), stdin from /dev/null, stdout and stderr to `fd`,
// then exec. parent: the process that forked it.
[[noreturn]] void ExecWithOutput(const std::vector<std::string>& argv, int fd,
                                 const std::vector<std::string>& environment, pid_t parent) {
    // The death signal only covers parent deaths after this call, so the check below catches a
    // parent that was already gone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the parent ended before the line above
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    // putenv keeps the pointer it is given, so each assignment is copied into memory that lives
    // until exec.
    for (const std::string& assignment : environment) putenv(strdup(assignment.c_str()));
    std::vector<char*> args = ArgvOf(argv);
    execvp(args[0], args.data());
    // Reached only when execvp fails, so the caller sees exit code 127.
    _exit(127);
}

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Waits for the child at most `ms`; true when it has ended.
bool WaitFor(pid_t pid, int ms, int& status) {
    auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        // An error other than an interrupted call, such as no such child, counts as ended, so the
        // caller stops waiting instead of looping until the deadline.
        if (done < 0 && errno != EINTR) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& argv, int timeoutMs) {
    int pipeFds[2];
    // O_CLOEXEC keeps both ends out of the exec'd program; the dup2 copies in the child are not
    // close-on-exec, so its output still reaches the pipe.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) ExecWithOutput(argv, pipeFds[1], {}, parent);
    // The parent drops its write end so that reading sees end of file once every holder of the
    // write end has closed it.
    close(pipeFds[1]);
    ToolResult result;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    while (true) {
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        deadline - Clock::now()).count());
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0) break;
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    // The output has ended; the program ends with it (or is killed after a
    // short grace when the time is up).
    int status = 0;
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    // The wait gets at least 1000 ms even when the deadline has passed; a run that is killed keeps
    // exitCode -1.
    if (!WaitFor(pid, std::max(left, 1000), status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return result;
    }
    result.exitCode = ExitCodeOf(status);
    return result;
}

pid_t StartProgram(const std::vector<std::string>& argv, const std::string& logPath,
                   const std::vector<std::string>& environment) {
    int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) ExecWithOutput(argv, fd, environment, parent);
    close(fd);
    return pid;
}

int StopProgram(pid_t pid, int graceMs) {
    if (pid <= 0) return -1;
    int status = 0;
    kill(pid, SIGTERM);
    if (!WaitFor(pid, graceMs, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return ExitCodeOf(status);
}

std::string MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    // mkdtemp fills in the XXXXXX in place; on failure the result is empty, which RemoveFolder
    // ignores.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void RemoveFolder(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace support
