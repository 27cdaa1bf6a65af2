#pragma once
// The system turns arrival stamps on a while after the first socket asks for
// them (in a work queue of its own, late on a busy machine), and until then
// stamps a datagram when it is read. A test that judges when a datagram is
// told to have arrived holds an ArrivalStampsOn: it keeps a stamped loopback
// socket open and waits (at most 10 s) until a datagram read 2 ms late is
// told as arrived before it was read. From then on, while it lives, every
// socket's datagrams are stamped as they arrive.

#include "platform/os/udp_socket.h"

namespace support {

class ArrivalStampsOn {
public:
    ArrivalStampsOn();
    // False when the system never stamped an arrival before its read.
    bool On() const { return on_; }

private:
    os::UdpSocket sender_, receiver_;
    bool on_ = false;
};

}  // namespace support
