// Opening the server's port: a port held by another program, and the
// product's own port 69.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "library/tftp/tftp_packet.h"
#include "platform/os/exception.h"
#include "tests/library/tftp/tftp_test_support.h"
#include "tests/support/unprivileged.h"

namespace {

using namespace tftptest;

TEST(TftpServerPort, PortInUseFailsStartWithSocketError) {
    os::UdpSocket holder;  // binds without SO_REUSEADDR, as another TFTP server would
    ASSERT_EQ(holder.Open(), 0);
    ASSERT_EQ(holder.Bind("", 0), 0);
    TempFolder root;
    VkTFTPServer server;
    try {
        server.Start(root.Path(), holder.LocalPort());
        FAIL() << "Start succeeded on a port in use";
    } catch (const os::Exception& error) {
        EXPECT_EQ(error.HelpContext(), -1109);
        // The text of the status, then the port and the system's reason.
        EXPECT_EQ(error.Message(), "(VkTFTP) Fail to open socket!Please check if the network is ready. (port " +
                                       std::to_string(holder.LocalPort()) + ": Address already in use)");
    }
    EXPECT_FALSE(server.Listening());
}

// The first port an ordinary user may bind, as the system sets it.
int FirstUnprivilegedPort() {
    int port = 1024;
    std::ifstream("/proc/sys/net/ipv4/ip_unprivileged_port_start") >> port;
    return port;
}

// An ordinary user may not bind a port below the system's first unprivileged
// one: the message says so, with the port. Run as root, the server starts in
// a child process that has dropped root's privileges.
TEST(TftpServerPort, APortThisUserMayNotBindNamesPortAndReason) {
    if (FirstUnprivilegedPort() <= 69) GTEST_SKIP() << "this system lets every user bind port 69";
    TempFolder root;
    VkTFTPServer server;
    std::string message = "the server started";
    EXPECT_TRUE(support::RunUnprivileged([&] {
        try {
            server.Start(root.Path(), 69);
        } catch (const os::Exception& error) {
            message = error.Message();
        }
        const bool named = message == "(VkTFTP) Fail to open socket!Please check if the network is ready. (port 69: "
                                      "Permission denied)";
        if (!named) std::fprintf(stderr, "unprivileged start on port 69: %s\n", message.c_str());
        return named && !server.Listening();
    }));
}

// Port 69 is one for the whole machine: two test runs side by side (two
// clones) take turns at it through a lock file every run shares.
class MachinePortLock {
public:
    MachinePortLock() : fd_(::open("/tmp/vap-tftp-port-69.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~MachinePortLock() {
        if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
    }
    MachinePortLock(const MachinePortLock&) = delete;
    MachinePortLock& operator=(const MachinePortLock&) = delete;

private:
    int fd_;
};

TEST(TftpServerPort, ServesOnPort69ByDefault) {
    if (::geteuid() != 0) GTEST_SKIP() << "binding UDP port 69 needs root";
    MachinePortLock port69;
    TempFolder root;
    WriteFile(root.File("fw.bin"), "on port 69");
    VkTFTPServer server;
    server.Start(root.Path());
    ASSERT_EQ(server.ListeningPort(), 69);
    RawClient device;
    device.Send(ReadRequest("fw.bin"), 69);
    EXPECT_EQ(PayloadOf(Expect(device, tftp::kData, 1)), "on port 69");
}

}  // namespace
