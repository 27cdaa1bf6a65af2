#include "tests/support/arrival_stamps.h"

#include <poll.h>

#include <chrono>

#include "platform/os/clock.h"

namespace support {

namespace {

// Sends one datagram to `receiver` and reads it 2 ms later; true when it is
// told as arrived by the tick right after the send.
bool ToldBeforeItsRead(os::UdpSocket& sender, os::UdpSocket& receiver) {
    if (sender.SendTo("x", "127.0.0.1", receiver.LocalPort()) != 0) return false;
    const uint64_t sent = os::TickCount();
    pollfd watched{receiver.Descriptor(), POLLIN, 0};
    if (::poll(&watched, 1, 10000) != 1) return false;
    const auto readFrom = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    while (std::chrono::steady_clock::now() < readFrom) {
    }
    os::Datagram datagram;
    return receiver.ReceiveFrom(datagram) == 0 && datagram.arrivedAt <= sent;
}

}  // namespace

ArrivalStampsOn::ArrivalStampsOn() {
    if (sender_.Open() != 0 || receiver_.Open() != 0 || receiver_.Bind("127.0.0.1", 0) != 0) return;
    for (int tries = 0; tries < 5000 && !on_; ++tries) on_ = ToldBeforeItsRead(sender_, receiver_);
}

}  // namespace support
