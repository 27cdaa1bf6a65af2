/*
 * Shared scaffolding for the SNMP request tests: a process-wide gtest environment that makes the
 * offscreen application and the global SNMP session once, temporary folders, a loopback UDP socket
 * that never replies, access modes copied into requests, a simulator agent started from a written
 * fixture, and helpers that pump the message loop or step walks. The environment is registered
 * during static initialization, so its SetUp runs before any test and its TearDown frees the
 * session before the application goes. Both walk helpers step a request row by row, one with
 * GetSync and one by calling GetAsync again from its own callback, and both stop at 100 rows.
 */
#include "tests/library/snmp/snmp_session_env.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <memory>

#include "library/snmp_binding/global_session.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"

namespace snmptest {

// Binding with sin_port left at zero lets the kernel choose a free loopback port; getsockname then
// writes the chosen address back into local, and port_ takes its port in host order.
SilentPort::SilentPort() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof local;
    bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length);
    port_ = ntohs(local.sin_port);
}

SilentPort::~SilentPort() { close(fd_); }

int SilentPort::Received() const {
    int count = 0;
    char buffer[2048];
    while (recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) ++count;
    return count;
}


const char* const kRoot = "1.3.6.1.4.1.32473.10.37.44.99";
// The fixture's tEnd row spells this prefix out in full, unlike the rows under the device root.
const char* const kEndOfViewTable = "1.3.6.1.9.1";

namespace {

// Objects of the test agent; row values differ so that rows can be told apart.
const char* const kFixture = R"(
tScalarInt   E.99.1.1.0 integer rw 0..100 7
tScalarText  E.99.1.2.0 string  rw 0..32  "hello"
tScalarRo    E.99.1.3.0 integer ro -      42
tInstInt     E.99.2.1.1 integer rw -      5
tInstText    E.99.2.2.1 string  rw 0..32  "inst"
tOneInt      E.99.4.1.2.[5-5] integer rw 0..1000 11
tOneText     E.99.4.1.3.[5-5] string  rw 0..32   "five"
tTwoInt      E.99.5.1.2.[1-2] integer rw 0..1000 21
tTwoText     E.99.5.1.3.[1-2] string  rw 0..32   "two"
E.99.5.1.2.2 22
E.99.5.1.3.2 "deux"
tPairA1 E.99.6.1.3.1.7 integer ro - 17
tPairA2 E.99.6.1.3.2.9 integer ro - 29
tPairB1 E.99.6.1.4.1.7 string  ro 0..32 "a"
tPairB2 E.99.6.1.4.2.9 string  ro 0..32 "b"
tEnd    1.3.6.1.9.1.2.[1-2] integer ro - 3
tEqualA  E.99.7.1.2.[1-3] integer ro - 10
tEqualB  E.99.7.1.3.[1-3] string  ro - "b"
tEqualC  E.99.7.1.4.[1-3] integer ro - 30
tStartA  E.99.8.1.2.[1-4] integer ro - 10
tStartB  E.99.8.1.3.[3-4] string  ro - "b"
tStartC  E.99.8.1.4.[1-4] integer ro - 30
tMidA    E.99.9.1.2.[1-6] integer ro - 10
tMidB    E.99.9.1.3.[2-5] string  ro - "b"
tMidC    E.99.9.1.4.[3-8] integer ro - 30
tEndA    E.99.10.1.2.[1-4] integer ro - 10
tEndB    E.99.10.1.3.[1-2] string  ro - "b"
tEndC    E.99.10.1.4.[1-4] integer ro - 30
tEmptyA  E.99.11.1.2.[1-3] integer ro - 10
tEmptyC  E.99.11.1.4.[1-3] integer ro - 30
tTypedA  E.99.12.1.2.[1-2] integer ro - 10
tTypedB  E.99.12.1.3.[1-2] string  ro - "b"
retype   E.99.12.1.2.2 string "1"
retype   E.99.12.1.3.1 integer 7
)";

// The application object and the global session for every test of the
// program; time runs twenty times faster (the simulator inherits the scale).
class SessionEnvironment : public ::testing::Environment {
public:
    // The last argument 0 keeps a QT_QPA_PLATFORM already set by the caller. The session is made
    // after the application and freed before it in TearDown.
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        application_ = std::make_unique<ui::Application>(argc_, argv_);
        // The session's files go in folder_, which lives as long as the environment.
        CreateGlobalSNMPSession(folder_.Path());
    }
    void TearDown() override {
        FreeSNMPGlobals();
        application_.reset();
    }

private:
    // Members rather than locals, so argc and argv stay valid for the application's whole life;
    // argv ends in nullptr as a C argv does.
    int argc_ = 1;
    char name_[16] = "snmp-test";
    char* argv_[2] = {name_, nullptr};
    TempFolder folder_;
    std::unique_ptr<ui::Application> application_;
};

// The bool only exists so that setenv runs at static initialization, before kEnvironment is added
// and before any test. Overwrite 0 lets an outer VAP_TIME_SCALE win.
const bool kScaled = setenv("VAP_TIME_SCALE", "0.05", 0) == 0;
::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

}  // namespace

// mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, and the destructor then
// removes nothing.
TempFolder::TempFolder() {
    char pattern[] = "/tmp/vap7720-snmptest-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    // The path is single-quoted for the shell.
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
}

void AccessMode::ApplyTo(VkSNMPRequest& request, const support::SimProcess& sim) const {
    request.address = "127.0.0.1";
    request.port = static_cast<uint16_t>(sim.Port());
    request.version = static_cast<uint8_t>(version);
    request.readCommunity = readCommunity;
    request.writeCommunity = writeCommunity;
    // Version 0 (v1) gives model 1, 1 (v2c) gives 2, and 3 gives 3.
    request.securityModel = version == 3 ? 3 : version + 1;
    request.securityLevel = securityLevel;
    request.securityName = user;
    request.authProtocol = authProtocol;
    request.authPassword = authPassword;
    request.privProtocol = privProtocol;
    request.privPassword = privPassword;
    request.timeout = 200;
}

namespace {

// Keeps the default communities rdcomm and wrcomm and security level 1, which match the agent's
// arguments.
AccessMode Community(const std::string& name, int version) {
    AccessMode mode;
    mode.name = name;
    mode.version = version;
    return mode;
}

AccessMode User(const std::string& name, int level, const std::string& user, int authProtocol,
                const std::string& authPassword, int privProtocol, const std::string& privPassword) {
    AccessMode mode;
    mode.name = name;
    mode.version = 3;
    mode.securityLevel = level;
    mode.user = user;
    mode.authProtocol = authProtocol;
    mode.authPassword = authPassword;
    mode.privProtocol = privProtocol;
    mode.privPassword = privPassword;
    return mode;
}

}  // namespace

// The mode is named after its user.
AccessMode V3User(const std::string& user, int level, int authProtocol, const std::string& authPassword,
                  int privProtocol, const std::string& privPassword) {
    return User(user, level, user, authProtocol, authPassword, privProtocol, privPassword);
}

// Found by gtest through argument-dependent lookup, so parameterised tests are labelled by mode
// name.
void PrintTo(const AccessMode& mode, std::ostream* out) { *out << mode.name; }

// Users and passwords match the --user arguments that TestAgent passes to the simulator.
std::vector<AccessMode> AllModes() {
    return {Community("v1", 0), Community("v2c", 1),
            User("v3_MD5_DES", 3, "mdes", 2, "mdesAuth1", 2, "mdesPriv1"),
            User("v3_SHA_authNoPriv", 2, "shaa", 3, "shaaAuth1", 1, ""),
            User("v3_noAuthNoPriv", 1, "noau", 1, "", 1, "")};
}

TestAgent::TestAgent() {
    std::string fixture = folder_.Path() + "/objects.txt";
    // The temporary stream is flushed and closed at the end of the statement, before the simulator
    // is started and reads the file.
    std::ofstream(fixture) << kFixture;
    sim_.Settings().arguments = {"--fixture", fixture, "--ro-community", "rdcomm", "--rw-community",
                                 "wrcomm", "--user", "mdes:MD5:mdesAuth1:DES:mdesPriv1", "--user",
                                 "shaa:SHA:shaaAuth1", "--user", "noau"};
    std::string error;
    started_ = sim_.Start(error);
    // EXPECT rather than ASSERT, so construction goes on after a failure; callers check Started().
    EXPECT_TRUE(started_) << error;
}

std::string TestAgent::Value(const std::string& oid) {
    support::ControlReply reply = sim_.Control("get " + oid);
    // A failed control call or a reply with no lines yields the error in angle brackets, so the
    // failure shows in the compared text.
    return reply.ok && !reply.lines.empty() ? reply.lines.front() : "<" + reply.error + ">";
}

namespace {

bool RunUntilTick(const std::function<bool()>& done, uint64_t deadline) {
    while (!done() && os::TickCount() < deadline) ui::Application::Instance()->WaitForMessages(5);
    // done() is asked once more, so a condition that turns true at the deadline still counts as
    // met.
    return done();
}

}  // namespace

bool RunUntil(const std::function<bool()>& done, int ms) {
    return RunUntilTick(done, os::TickCount() + static_cast<uint64_t>(ms));
}

void RunFor(int ms) {
    // The predicate is never true, so this runs until the scaled deadline.
    RunUntilTick([] { return false; }, os::TickCount() + static_cast<uint64_t>(os::Scaled(ms)));
}

std::vector<std::string> Values(const VkSNMPVarList& vars) {
    std::vector<std::string> values;
    for (int i = 0; i < vars.Count(); ++i) values.push_back(vars.Item(i)->value);
    return values;
}

std::vector<std::vector<std::string>> WalkSync(VkSNMPRequest& request, bool& ok) {
    std::vector<std::vector<std::string>> rows;
    // The first call passes true to begin the walk and later calls pass false. It stops when a
    // step returns false or after 100 rows, which bounds a walk that never ends; ok holds what the
    // last call wrote.
    for (bool row = request.GetSync(ok, true); row && rows.size() < 100; row = request.GetSync(ok, false))
        rows.push_back(Values(request.vars));
    return rows;
}

void StartAsyncWalk(VkSNMPRequest& request, AsyncWalk& walk) {
    // The callback lives in a shared_ptr held by walk.keepAlive and refers to itself through a
    // weak_ptr. A shared_ptr capturing itself would never be freed, and once keepAlive is reset,
    // lock fails and the walk stops. request and walk are captured by reference, so both must
    // outlive the walk.
    auto next = std::make_shared<VkSNMPResultCallback>();
    *next = [&request, &walk, weakNext = std::weak_ptr<VkSNMPResultCallback>(next)](
                void*, VkSNMPError* result, VkSNMPVarList* vars) {
        // The end of the table or the 100-row cap records the code of the final result and adds no
        // row.
        if (result->endOfTable || walk.rows.size() >= 100) {
            walk.finalCode = result->code;
            walk.done = true;
            return;
        }
        walk.rows.push_back(Values(*vars));
        if (auto step = weakNext.lock()) request.GetAsync(*step, nullptr, false);
    };
    walk.keepAlive = next;
    // The first step passes true, like the first GetSync in WalkSync.
    request.GetAsync(*next, nullptr, true);
}

}  // namespace snmptest
