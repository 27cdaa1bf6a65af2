#include "tests/support/sim_process.h"

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/run_tool.h"

namespace support {

namespace {

// A start is judged by the simulator's own readiness: it is waited for as
// long as its process runs and its control socket does not answer yet, which
// on a busy machine may take many times the usual while. The bound only
// guards against a simulator that hangs, and is far beyond any start.
constexpr int kHangGuardMs = 180000;
constexpr int kAttempts = 3;  // a port taken between choosing and binding

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// The shortest time-out a request of the module waits for the device, on the
// device's whole clock.
constexpr double kShortestRequestWaitMs = 1000;

// The simulator scales a delay by the time scale it started with, the test's
// (VAP_TIME_SCALE, which it inherits).
double SimulatorTimeScale() {
    const char* text = std::getenv("VAP_TIME_SCALE");
    if (text == nullptr) return 1.0;
    const double scale = std::strtod(text, nullptr);
    return scale > 0 ? scale : 1.0;
}

// "delay MS": whether the simulator's answers come a second or more late.
bool DelayOutlastsARequest(const std::string& command) {
    const double delayMs = std::strtod(command.c_str() + command.find(' ') + 1, nullptr);
    return delayMs * SimulatorTimeScale() >= kShortestRequestWaitMs;
}

}  // namespace

SimProcess::SimProcess(SimSettings settings) : settings_(std::move(settings)) {}

SimProcess::~SimProcess() {
    Stop();
    RemoveFolder(folder_);
}

bool RestoresDevice(const std::string& command) {
    if (command == "up" || command == "sets answer" || command == "tftpfault none") return true;
    const std::string word = command.substr(0, command.find(' '));
    return (word == "drop" || word == "lose" || word == "delay") && command == word + " 0";
}

bool SilencesDevice(const std::string& command) {
    if (RestoresDevice(command)) return false;
    const std::string word = command.substr(0, command.find(' '));
    if (word == "delay") return DelayOutlastsARequest(command);
    static const char* const silencing[] = {"down", "drop", "lose", "loseanswer", "restart", "quietrestart"};
    for (const char* name : silencing)
        if (word == name) return true;
    return word == "sets" && command.find("lose") != std::string::npos;
}

bool FailsTransfersByWaiting(const std::string& command) {
    return command == "tftpfault stall" || command == "tftpfault wrongname";
}

std::string SimProcess::Address() const { return "127.0.0.1:" + std::to_string(port_); }

std::string SimProcess::Output() const { return ReadFile(folder_ + "/output.txt"); }

bool SimProcess::Start(std::string& error) {
    if (!folder_.empty()) RemoveFolder(folder_);  // a simulator started before
    folder_ = MakeTempFolder("vap7720-simtest");
    if (folder_.empty()) {
        error = "cannot create a temporary folder";
        return false;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        port_ = FreeUdpPort();
        std::vector<std::string> argv = settings_.launcher;
        argv.insert(argv.end(), {VAP_SIM_PROGRAM, "--listen", Address(), "--control",
                                 folder_ + "/control.sock", "--state-dir", StateFolder()});
        argv.insert(argv.end(), settings_.arguments.begin(), settings_.arguments.end());
        pid_ = StartProgram(argv, folder_ + "/output.txt", settings_.environment);
        const std::string why = pid_ > 0 ? WaitUntilAnswering(kHangGuardMs) : "the simulator could not be started";
        if (why.empty()) return true;
        Stop();
        const std::string output = Output();
        error = why + "; its output:\n" + output;
        if (output.find("cannot listen") == std::string::npos) return false;
    }
    return false;
}

std::string SimProcess::WaitUntilAnswering(int hangGuardMs) {
    const auto started = std::chrono::steady_clock::now();
    while (true) {
        if (Exited(pid_)) {
            pid_ = -1;
            return "the simulator ended before its control socket answered";
        }
        if (Control("ping").ok) return std::string();
        if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(hangGuardMs))
            return "the simulator's process runs, but its control socket did not answer a ping in " +
                   std::to_string(hangGuardMs / 1000) + " s: it hangs";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int SimProcess::Stop() {
    if (pid_ <= 0) return -1;
    int code = StopProgram(pid_);
    pid_ = -1;
    return code;
}

int SimProcess::WaitForExit(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() >= deadline) return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

ControlReply SimProcess::Control(const std::string& line) const {
    return sim::SendControlCommand(folder_ + "/control.sock", line);
}

}  // namespace support
