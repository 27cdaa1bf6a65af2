// The simulator uses no system configuration: it reads no net-snmp
// configuration (system, home or SNMPCONFPATH), writes nothing outside its own
// folder and opens no TCP port (no SMUX on 199, no AgentX).

#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "tests/sim/sim_fixture.h"

namespace simtest {
namespace {

namespace fs = std::filesystem;

// Lists every file and folder under `folder`, at any depth, as paths relative to it and sorted. An
// empty folder gives an empty list, so IsEmpty() on the result shows that nothing at all was
// written there.
std::vector<std::string> Tree(const std::string& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries.push_back(fs::relative(entry.path(), folder).string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Socket inodes the process holds open.
std::set<std::string> SocketInodes(pid_t pid) {
    std::set<std::string> inodes;
    // Each entry of /proc/<pid>/fd is a symlink for one open descriptor of the simulator, and a
    // socket descriptor's link reads "socket:[<inode>]".
    std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::error_code failed;
        // The error_code overload means a descriptor that closes between listing and reading does
        // not throw; such an entry is skipped.
        std::string target = fs::read_symlink(entry.path(), failed).string();
        // Only links that start with "socket:[" count. substr(8, size - 9) drops those 8
        // characters and the closing "]", so "socket:[4711]" gives "4711".
        if (!failed && target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    return inodes;
}

// Lines of a /proc/net table whose socket is one of `inodes`.
std::vector<std::string> SocketsIn(const std::string& table, const std::set<std::string>& inodes) {
    std::vector<std::string> found;
    std::ifstream file(table);
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        // The line is split on whitespace. Column 9 (zero-based) of a /proc/net tcp, tcp6 or udp
        // line is the socket inode, so only sockets the simulator holds are reported and sockets
        // of other processes are ignored. Lines with ten or fewer columns are skipped.
        std::vector<std::string> columns{std::istream_iterator<std::string>(fields), {}};
        if (columns.size() > 9 && inodes.count(columns[9])) found.push_back(line);
    }
    return found;
}

// The lines of a trace that hold `text`.
std::vector<std::string> LinesWith(const std::string& trace, const std::string& text) {
    std::vector<std::string> found;
    std::istringstream lines(trace);
    std::string line;
    // This is a plain substring search per line, so the text may match anywhere in a traced call,
    // including its arguments.
    while (std::getline(lines, line))
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

// Starts the simulator with HOME, SNMPCONFPATH and SNMP_PERSISTENT_DIR pointing at fresh temporary
// folders. Any read of the poison configuration, or any write to home or persistent storage, then
// shows up in the checks.
class simIsolation : public SimTest {
protected:
    simIsolation() : SimTest(support::SimSettings{}) {}

    void SetUp() override {
        home_ = support::MakeTempFolder("vap7720-home");
        persistent_ = support::MakeTempFolder("vap7720-persistent");
        poison_ = support::MakeTempFolder("vap7720-conf");
        // A configuration the library would pick up if it read any.
        for (const char* name : {"snmp.conf", "snmpd.conf", "vap7720-sim.conf"})
            support::WriteFile(poison_ + "/" + name, "rocommunity poison default\n");
        // The variables are appended to the settings before SimTest::SetUp is called, so they are
        // in place when the base fixture runs.
        sim_.Settings().environment.insert(sim_.Settings().environment.end(),
                                           {"HOME=" + home_, "SNMPCONFPATH=" + poison_,
                                            "SNMP_PERSISTENT_DIR=" + persistent_});
        SimTest::SetUp();
    }

    void TearDown() override {
        // The base tear-down runs first; the three folders are removed only after it.
        SimTest::TearDown();
        for (const std::string& folder : {home_, persistent_, poison_}) support::RemoveFolder(folder);
    }

    // Paths of the temporary folders made in SetUp and removed in TearDown.
    std::string home_, persistent_, poison_;
};

TEST_F(simIsolation, ReadsNoConfigurationAndWritesOnlyItsOwnFolder) {
    // Only the poison configuration files grant the "poison" community, so an answer would mean
    // one of them was read. A short "0.5" wait is enough because no answer is expected.
    EXPECT_NE(0, Run("snmpget", {"-v2c", "-c", "poison"}, {kSysName}, 0, "0.5").exitCode)
        << "a community from a configuration file was accepted";
    ASSERT_EQ(0, Run("snmpset", kV2Write, {kSysName, "s", "persist-me"}).exitCode);
    ASSERT_EQ(0, Run("snmpget", kV2Read, {kSysName}).exitCode);

    // The socket inodes are taken while the simulator still runs, before Stop closes its
    // descriptors.
    std::set<std::string> sockets = SocketInodes(sim_.Pid());
    EXPECT_THAT(SocketsIn("/proc/net/tcp", sockets), ::testing::IsEmpty());
    EXPECT_THAT(SocketsIn("/proc/net/tcp6", sockets), ::testing::IsEmpty());
    // Exactly one UDP socket may belong to the process.
    EXPECT_EQ(1u, SocketsIn("/proc/net/udp", sockets).size()) << "only the agent's port";

    // Stopping the simulator before listing the folders means that files written at shutdown are
    // counted too.
    EXPECT_EQ(0, sim_.Stop());
    EXPECT_THAT(Tree(home_), ::testing::IsEmpty());
    EXPECT_THAT(Tree(persistent_), ::testing::IsEmpty());
    // The state folder may hold only these three entries, in any order.
    EXPECT_THAT(Tree(sim_.StateFolder()),
                ::testing::UnorderedElementsAre("files", "snmp", "snmp/cert_indexes"));
}

// Under strace: which paths and sockets the process touches at all.
class simIsolationTraced : public simIsolation {
protected:
    void SetUp() override {
        // On machines without strace at this path, the test is skipped rather than failed.
        if (access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
        trace_ = support::MakeTempFolder("vap7720-trace") + "/trace.txt";
        // The simulator runs under strace, which follows forked children (-f), writes to trace_
        // and records only file and network system calls.
        sim_.Settings().launcher = {"/usr/bin/strace", "-f", "-o", trace_, "-e",
                                    "trace=%file,%network"};
        // LeakSanitizer cannot run under ptrace.
        sim_.Settings().environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        // The base SetUp runs last, so it adds its environment to this launcher setup before
        // anything starts.
        simIsolation::SetUp();
    }

    void TearDown() override {
        simIsolation::TearDown();
        // trace_ sits in its own temporary folder, so removing its parent removes the trace as
        // well.
        support::RemoveFolder(fs::path(trace_).parent_path().string());
    }

    std::string trace_;
};

TEST_F(simIsolationTraced, TouchesNoSystemSnmpPathAndNoTcp) {
    ASSERT_EQ(0, Run("snmpset", kV2Write, {kSysName, "s", "traced"}).exitCode);
    Command("quit");
    // Waiting for the exit means strace has finished the trace before it is read.
    ASSERT_EQ(0, sim_.WaitForExit()) << sim_.Output();

    std::string trace = support::ReadFile(trace_);
    // A trace without any bind( call recorded nothing useful, and every check below would pass on
    // it; this stops the test instead.
    ASSERT_THAT(LinesWith(trace, "bind("), ::testing::Not(::testing::IsEmpty())) << "no trace";
    // Each path is searched with a leading double quote, as strace prints path arguments in
    // quotes. A line matches only if a call names a path starting there.
    for (const std::string& path : {std::string("/etc/snmp"), std::string("/var/lib/snmp"),
                                    std::string("/usr/share/snmp"), home_, poison_, persistent_})
        EXPECT_THAT(LinesWith(trace, "\"" + path), ::testing::IsEmpty()) << path;
    EXPECT_THAT(LinesWith(trace, "socket(AF_INET, SOCK_STREAM"), ::testing::IsEmpty());
    EXPECT_THAT(LinesWith(trace, "socket(AF_INET6, SOCK_STREAM"), ::testing::IsEmpty());
    // strace prints a socket address's port as htons(n), so this catches any bind or connect on
    // port 199.
    EXPECT_THAT(LinesWith(trace, "htons(199)"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace simtest
