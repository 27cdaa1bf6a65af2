// The module program as a user meets it: started by itself against a silent
// device, in a folder it cannot write, through ./run from a folder of the
// user's, and with the README's SNMPv3 examples against the simulator.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "shell/instance_guard.h"
#include "shell/shell_texts.h"
#include "tests/platform/os/test_support.h"
#include "tests/shell/module_program.h"
#include "tests/shell/startup_test_support.h"
#include "tests/support/run_tool.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a line the module is to print, or a file it is to write, is
// waited for: a bound only against a module that hangs, since a busy
// machine may take a minute or more to start the module and let it read.
constexpr int kArrivesMs = 180000;
// How long a signalled program is given to end: a bound only against one
// that hangs.
constexpr int kEndsMs = 60000;

constexpr char kShown[] = "Main window shown: VAP-7720 : 127.0.0.1";
constexpr char kAnswered[] = "Status line: Get: (ZuDUZU++) Ok!. Receive at ";
const std::vector<std::string> kV2cArguments = {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"};

std::vector<std::string> V2cSettings(int port) {
    return {"AgentPort=" + std::to_string(port), "Version=1", "SecurityModel=2", "SecurityLevel=0",
            "AuthProtocol=0", "PrivProtocol=0"};
}

std::string MakeFolder(const std::string& path, mode_t mode = 0755) {
    ::mkdir(path.c_str(), 0755);
    ::chmod(path.c_str(), mode);
    return path;
}

class ModuleProgramTest : public ::testing::Test {
protected:
    bool StartSim(std::vector<std::string> arguments = {}) {
        sim_.Settings().arguments = std::move(arguments);
        std::string error;
        bool started = sim_.Start(error);
        EXPECT_TRUE(started) << error;
        return started;
    }

    support::TempFolder temp_;
    shell_test::ModuleProgram module_{temp_.Path()};
    support::SimProcess sim_;
};

}  // namespace

// The start-up reads go on until the probe's wait finds the device silent
// (its device clock at a tenth here: three seconds), then the window shows
// with the time-out in its status line; the main window's tests hold that
// the reads after the silence are not sent.
TEST_F(ModuleProgramTest, ASilentDeviceGetsTheWindowWithTheTimeOutInItsStatusLine) {
    ASSERT_TRUE(StartSim());
    ASSERT_TRUE(sim_.Control("down").ok);
    std::string work = MakeFolder(temp_ / "work");
    shell_test::WriteSettingsFile(work + "/127.0.0.1.cfg", V2cSettings(sim_.Port()));
    ASSERT_TRUE(module_.Start(kV2cArguments, work, "", false, {"VAP_DEVICE_TIME_SCALE=0.1"}));
    EXPECT_EQ(module_.WaitForLine("Main window shown", kArrivesMs), kShown) << module_.Output();
    // The status line may have said meanwhile that the module waits for
    // the device; once the read's time-out came it says so.
    const std::string timedOut = "Status line: " + MessageText(VK_ERR_TIMEOUT);
    EXPECT_EQ(module_.WaitForLine(timedOut, kArrivesMs), timedOut) << testing::PrintToString(module_.Lines());
    EXPECT_TRUE(module_.RunsAfter(0));
}

TEST_F(ModuleProgramTest, AWorkingFolderThatCannotBeWrittenSaysSoAndWaitsForTheUser) {
    std::string work = MakeFolder(temp_ / "work", 0555);
    ASSERT_TRUE(module_.Start(kV2cArguments, work, "", true));
    EXPECT_EQ(module_.WaitForLine("Message box", kArrivesMs),
              "Message box VAP7720Module: " + MessageText(VK_ERR_SAVE_BOOTS))
        << module_.Output();
    EXPECT_TRUE(module_.RunsAfter(1000)) << "ended without waiting for the user";
    EXPECT_EQ(module_.WaitForLine("Main window shown", 0), "");
}

// Every refused start says why on the error output as in its box, naming
// what it refuses: a second copy for the same device (the first holds the
// device's guard), an address of any length that does not resolve (shown
// cut to a readable length, with the switch named).
TEST_F(ModuleProgramTest, RefusedStartsSayWhyOnTheErrorOutputToo) {
    const std::string longAddress(100000, 'a');
    const struct {
        const char* label;
        std::vector<std::string> arguments;
        bool firstCopyRuns;
        std::string box;
        std::string said;
    } cases[] = {
        {"second copy", kV2cArguments, true, "Message box Warning: " + std::string(InstanceGuardMessage),
         InstanceGuardMessage},
        {"long address", {"/I" + longAddress, "/Rpublic", "/Wprivate", "/v1"}, false,
         "Message box VAP7720Module: The switch /I" + longAddress.substr(0, 64) + "... (100000 characters): " +
             MessageText(VK_ERR_BAD_ADDRESS),
         "The switch /I" + longAddress.substr(0, 64) + "... (100000 characters): " +
             MessageText(VK_ERR_BAD_ADDRESS)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string root = MakeFolder(temp_ / c.label);
        shell_test::ModuleProgram program{root};
        if (c.firstCopyRuns) {
            os_test::ScopedEnv runtime("XDG_RUNTIME_DIR", root + "/runtime");
            ASSERT_TRUE(TakeInstanceGuard(DeviceCaption("VAP-7720", "127.0.0.1")));
        }
        ASSERT_TRUE(program.Start(c.arguments, MakeFolder(root + "/work")));
        EXPECT_EQ(program.WaitForLine("Message box", kArrivesMs), c.box) << program.Output();
        EXPECT_NE(program.Output().find(c.said + "\n"), std::string::npos) << program.Output();
        EXPECT_EQ(program.WaitForLine("Main window shown", 0), "");
    }
}

namespace {

// A copy of ./run in a checkout of its own whose build steps do nothing and
// whose release build holds this build's module.
std::string FakeCheckout(const std::string& folder) {
    MakeFolder(folder);
    MakeFolder(folder + "/scripts");
    MakeFolder(folder + "/build");
    MakeFolder(folder + "/build/release");
    MakeFolder(folder + "/build/release/shell");
    MakeFolder(folder + "/tools");
    support::WriteFile(folder + "/run", support::ReadFile(std::string(VAP_SOURCE_DIR) + "/run"));
    support::WriteFile(folder + "/scripts/install-deps", "#!/bin/sh\nexit 0\n");
    support::WriteFile(folder + "/tools/cmake", "#!/bin/sh\nexit 0\n");
    for (const char* script : {"/run", "/scripts/install-deps", "/tools/cmake"})
        ::chmod((folder + script).c_str(), 0755);
    EXPECT_EQ(::symlink(shell_test::ModuleProgramPath().c_str(),
                        (folder + "/build/release/shell/vap7720-module").c_str()), 0);
    return folder;
}

std::vector<std::string> EntriesBelow(const std::string& folder) {
    support::ToolResult listing = support::RunTool({"find", folder, "-mindepth", "1"});
    std::vector<std::string> entries;
    std::istringstream lines(listing.output);
    for (std::string line; std::getline(lines, line);) entries.push_back(line);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A fake checkout that can also start the demo: the simulator of this build
// and the scripts and fixture the demo takes.
std::string FakeDemoCheckout(const std::string& folder) {
    FakeCheckout(folder);
    MakeFolder(folder + "/build/release/sim");
    EXPECT_EQ(::symlink(VAP_SIM_PROGRAM, (folder + "/build/release/sim/vap7720-sim").c_str()), 0);
    for (const char* script : {"/scripts/free-udp-port", "/scripts/demo-device.txt"}) {
        support::WriteFile(folder + script, support::ReadFile(std::string(VAP_SOURCE_DIR) + script));
        ::chmod((folder + script).c_str(), 0755);
    }
    return folder;
}

// The processes whose command line names the folder.
std::vector<std::string> ProcessesNaming(const std::string& folder) {
    std::vector<std::string> found;
    support::ToolResult listing = support::RunTool({"ps", "-eo", "pid=,args="});
    std::istringstream lines(listing.output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(folder) != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace

// Under a virtual display without a window manager there is no close box:
// Ctrl+C in the terminal (or a kill of ./run) ends the demo, the module and
// the simulator with it, and leaves nothing of the simulator behind. Without
// a runtime folder ./run makes a private one, so Qt says nothing about it.
TEST_F(ModuleProgramTest, ASignalToTheDemoEndsTheModuleAndTheSimulator) {
    const std::string checkout = FakeDemoCheckout(temp_ / "demo");
    const char* path = std::getenv("PATH");
    const struct {
        int signal;
        int exitCode;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        const std::string root = MakeFolder(temp_ / ("signal" + std::to_string(c.signal)));
        const std::string scratch = MakeFolder(root + "/tmp");
        shell_test::ModuleProgram demo{root};
        ASSERT_TRUE(demo.Start({}, MakeFolder(root + "/user"), checkout + "/run", false,
                               {"PATH=" + checkout + "/tools:" + (path ? path : "/usr/bin:/bin"), "TMPDIR=" + scratch,
                                "XDG_RUNTIME_DIR="}));
        const std::string counter = root + "/data/vap7720-run/VkSNMP_PP_BootCounter";
        const auto deadline = Clock::now() + std::chrono::milliseconds(kArrivesMs);
        while (support::ReadFile(counter).empty() && Clock::now() < deadline && demo.RunsAfter(100)) {
        }
        ASSERT_NE(support::ReadFile(counter), "") << demo.Output();
        EXPECT_EQ(ProcessesNaming(checkout).size(), 3u) << "./run, the simulator and the module";
        ASSERT_TRUE(demo.Signal(c.signal));
        EXPECT_FALSE(demo.RunsAfter(kEndsMs));
        EXPECT_EQ(demo.Stop(), c.exitCode) << demo.Output();
        EXPECT_EQ(ProcessesNaming(checkout), std::vector<std::string>{});
        EXPECT_EQ(support::TempFolder::EntriesOf(scratch), std::vector<std::string>{}) << "the simulator's state";
        EXPECT_EQ(demo.Output().find("XDG_RUNTIME_DIR"), std::string::npos) << demo.Output();
    }
}

TEST_F(ModuleProgramTest, RunWithArgumentsRunsTheModuleInTheCallersFolder) {
    ASSERT_TRUE(StartSim());
    std::string checkout = FakeCheckout(temp_ / "checkout");
    std::vector<std::string> before = EntriesBelow(checkout);
    std::string user = MakeFolder(temp_ / "user");
    shell_test::WriteSettingsFile(user + "/127.0.0.1.cfg", V2cSettings(sim_.Port()));
    std::vector<std::string> arguments = {"--"};
    arguments.insert(arguments.end(), kV2cArguments.begin(), kV2cArguments.end());
    const char* path = std::getenv("PATH");
    ASSERT_TRUE(module_.Start(arguments, user, checkout + "/run", false,
                              {"PATH=" + checkout + "/tools:" + (path ? path : "/usr/bin:/bin")}));
    // The settings file of the user's folder gave the simulator's port.
    EXPECT_NE(module_.WaitForLine(kAnswered, kArrivesMs), "") << module_.Output();
    EXPECT_NE(support::ReadFile(user + "/VkSNMP_PP_BootCounter"), "");
    EXPECT_EQ(EntriesBelow(checkout), before);
}

namespace {

// The SNMPv3 examples of the README: the simulator's user, the settings
// file, and each example's module arguments (after "run\" -- ").
struct ReadmeExamples {
    std::string user;
    std::vector<std::string> settings;
    std::vector<std::vector<std::string>> commandLines;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

ReadmeExamples ReadReadme() {
    std::ifstream readme(std::string(VAP_SOURCE_DIR) + "/README.md");
    ReadmeExamples examples;
    bool inSettings = false;
    for (std::string line; std::getline(readme, line);) {
        if (inSettings) {
            if (line == "EOF") inSettings = false;
            else if (line.find('=') != std::string::npos) examples.settings.push_back(line);
        } else if (line.find("cat > 127.0.0.1.cfg <<'EOF'") != std::string::npos) {
            inSettings = true;
        } else if (line.find("vap7720-sim ") != std::string::npos && line.find("--user ") != std::string::npos) {
            examples.user = Words(line.substr(line.find("--user ") + 7)).at(0);
        } else if (line.find("run\" -- ") != std::string::npos && line.find(" /v3") != std::string::npos) {
            examples.commandLines.push_back(Words(line.substr(line.find("run\" -- ") + 8)));
        }
    }
    return examples;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

TEST_F(ModuleProgramTest, TheReadmesSnmpV3ExamplesReachTheSimulatorOverSnmpV3) {
    ReadmeExamples examples = ReadReadme();
    ASSERT_FALSE(examples.user.empty());
    ASSERT_FALSE(examples.settings.empty());
    ASSERT_EQ(examples.commandLines.size(), 2u);
    // No community answers: only SNMPv3 gets through.
    ASSERT_TRUE(StartSim({"--user", examples.user, "--ro-community", "nobody-reads",
                          "--rw-community", "nobody-writes"}));
    const std::string port = std::to_string(sim_.Port());
    for (std::string& line : examples.settings) Replace(line, "16161", port);
    std::string work = MakeFolder(temp_ / "work");
    shell_test::WriteSettingsFile(work + "/127.0.0.1.cfg", examples.settings);
    for (size_t example = 0; example < examples.commandLines.size(); ++example) {
        SCOPED_TRACE(example);
        if (example == 1) {
            ASSERT_EQ(std::remove((work + "/127.0.0.1.cfg").c_str()), 0);  // "rm 127.0.0.1.cfg"
        }
        std::vector<std::string> arguments = examples.commandLines[example];
        for (std::string& argument : arguments) Replace(argument, "16161", port);
        shell_test::ModuleProgram module(MakeFolder(temp_ / ("example" + std::to_string(example))));
        ASSERT_TRUE(module.Start(arguments, work));
        EXPECT_NE(module.WaitForLine(kAnswered, kArrivesMs), "") << module.Output();
    }
}

namespace {

// "S" for sleeping, "Z" for a zombie, "" once the process is gone.
std::string ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return "";
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? "" : line.substr(close + 2, 1);
}

// A program the test support started ends with the test process that
// started it, however that ends (a crash leaves no simulator behind).
TEST(TestSupportProcessTest, AProgramStartedForATestEndsWithTheProcessThatStartedIt) {
    support::TempFolder folder("vap-orphan");
    const std::string log = folder.File("sleep.txt");
    const std::vector<std::string> argv = {"sleep", "600"};
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {  // the test process that crashes
        close(pipeFds[0]);
        const pid_t program = support::StartProgram(argv, log);
        (void)!write(pipeFds[1], &program, sizeof program);
        _exit(1);
    }
    close(pipeFds[1]);
    pid_t program = -1;
    ASSERT_EQ(read(pipeFds[0], &program, sizeof program), static_cast<ssize_t>(sizeof program));
    close(pipeFds[0]);
    int status = 0;
    waitpid(test, &status, 0);
    ASSERT_GT(program, 0);
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    std::string state = ProcessState(program);
    while (state != "" && state != "Z" && Clock::now() < deadline) {
        usleep(20000);
        state = ProcessState(program);
    }
    EXPECT_TRUE(state == "" || state == "Z") << "the program outlived the process that started it";
    if (state != "" && state != "Z") kill(program, SIGKILL);
}

}  // namespace
