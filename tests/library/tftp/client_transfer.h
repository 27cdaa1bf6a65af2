#pragma once
// One file moved by a real TFTP client (tftp_clients.h) to or from the
// server of a ServerTest, then judged: the client ended well, the session
// reported success and no time-out, the file arrived byte for byte and
// nothing else was left in the served folder.

#include <cstddef>
#include <string>

#include "tests/library/tftp/tftp_clients.h"
#include "tests/library/tftp/tftp_test_support.h"

namespace tftptest {

// Whether two files hold the same bytes (compared by cmp).
bool SameFiles(const std::string& a, const std::string& b);

class ClientTransferTest : public ServerTest {
protected:
    // Moves size bytes with client in direction; the client is killed after
    // boundMs (scaled as RunClient's bound).
    void Transfer(Client client, Direction direction, size_t size, int boundMs = kClientBoundMs);
};

}  // namespace tftptest
