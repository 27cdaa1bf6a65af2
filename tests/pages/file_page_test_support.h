#pragma once
// What the file page tests share: each test's simulator talks to the page's
// TFTP server on a port of the test's own (the page's server takes a free
// one, VAP_TFTP_PORT=0, and the simulator is told it once the server
// listens: no other program can take it in between), the PC's address
// on the device's network is 127.0.0.1, and files are read and written in a
// folder of the test's own.

#include <initializer_list>
#include <string>

#include "tests/pages/page_test_support.h"
#include "tests/support/temp_folder.h"

class VkSNMPRequest2Edits;

namespace os {
class UdpSocket;
}

namespace filepagetest {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

class FilePageTest : public pagetest::PageTest {
protected:
    FilePageTest();
    // tftpTimeout: how long (ms, scaled) the device waits for the page's
    // server (the simulator's TFTP client gives the whole transfer that long).
    explicit FilePageTest(const std::string& tftpTimeout);
    ~FilePageTest() override;

    // The device's last transfer as the simulator reports it
    // ("state=done operation=get ..."), once it is no longer busy.
    std::string DeviceTransfer();
    // The file the device fetched last under that name.
    std::string Fetched(const std::string& name);

    // Another host (127.0.0.2) asks the page's server to read or to write
    // the file the device is to move; the opcode of the first answer it gets
    // (5: a TFTP error), 0 when none came. Runs the loop while it waits.
    uint16_t StrangerAsks(bool read, const std::string& name);

    // The pages wait minutes for a device that does not answer; a test that
    // leaves one of these requests unanswered waits ten seconds per send
    // instead (before the time scale), the path taken being the same.
    static void ShortenAnswerWaits(std::initializer_list<VkSNMPRequest2Edits*> requests);

    // A control command that leaves exchanges unanswered (lose, loseanswer,
    // drop ...), given without shortening the device's clock: the requests
    // named, those the command leaves unanswered, wait kLostAnswerWait for
    // their answers; every other exchange keeps its full time-out, which a
    // busy simulator that answers never reaches.
    void LeaveUnanswered(const std::string& command, std::initializer_list<VkSNMPRequest2Edits*> requests);
    // A control command that arranges a failure (error, drop, lose,
    // quietrestart, tftpfault ...), given without shortening the device's
    // clock: every exchange the device answers keeps its full time-out, which
    // a busy simulator never reaches (a stalled transfer bounds it as Control
    // does); a request the command leaves unanswered waits what
    // ShortenAnswerWaits gave it.
    void Arrange(const std::string& command) { LeaveUnanswered(command, {}); }
    // Five seconds on the device's clock (in hundredths; the time scale
    // leaves it alone), shared by a send and its retry, less than the probe's
    // wait: the retry goes at half of it, and a device whose answer to a
    // transfer command is lost moves its file of a few blocks long before it
    // ends, however busy the machine (one second was not always enough).
    static constexpr int kLostAnswerWait = 500;

    // Binds holder to a port the page's server is then told to take: a port
    // held elsewhere. Returns the port (0 when it could not bind).
    int HoldTheServersPort(os::UdpSocket& holder);

    int tftpPort = 0;  // where the page's server listens, once it does
    support::TempFolder files;
    bool moduleEnded = false;
};

}  // namespace filepagetest
