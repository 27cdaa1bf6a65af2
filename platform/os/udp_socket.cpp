#include "platform/os/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

#include "platform/os/clock.h"

namespace os {

namespace {

// The largest payload an IPv4 UDP datagram can carry.
constexpr size_t kLargestDatagram = 65507;

// Fills endpoint from address and port; false when address is not a
// dotted-decimal IPv4 address.
bool MakeEndpoint(const std::string& address, uint16_t port, sockaddr_in& endpoint) {
    endpoint = sockaddr_in{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    if (address.empty()) {
        endpoint.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return ::inet_pton(AF_INET, address.c_str(), &endpoint.sin_addr) == 1;
}

std::string AddressText(const in_addr& address) {
    char text[INET_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

int64_t Nanoseconds(const timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// A stamp of the real-time clock moved onto TickCount() by how long ago it
// was, never onto a later tick than the one it was taken in: the monotonic
// clock is read before the real-time one, and the move is made in
// nanoseconds and rounded down only at the end (a millisecond rounded on each
// clock could put an answer a tick after a send made in the same tick).
// `now` for a stamp not in the past.
uint64_t TickOfStamp(const timespec& stamp, uint64_t now) {
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    timespec real{};
    ::clock_gettime(CLOCK_REALTIME, &real);
    const int64_t ago = Nanoseconds(real) - Nanoseconds(stamp);
    if (ago <= 0) return now;
    const int64_t arrived = std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count() - ago;
    if (arrived <= 0) return 0;
    return std::min(now, static_cast<uint64_t>(arrived / 1000000));
}

// The arrival time the system stamped on the datagram; `now` without a stamp.
uint64_t ArrivalTick(msghdr& message, uint64_t now) {
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part != nullptr; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_TIMESTAMPNS) continue;
        timespec stamp{};
        std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
        return TickOfStamp(stamp, now);
    }
    return now;
}

void EnableStamps(int fd) {
    int stamp = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &stamp, sizeof stamp);
}

}  // namespace

// The first ask for a socket's last stamp has the system stamp every
// datagram it receives from then on (the stamp of the last one read is kept
// on the socket), whereas stamps asked with the datagram (SO_TIMESTAMPNS)
// go only to a reader that takes them.
void StampArrivals(int descriptor) {
    timespec stamp{};
    if (descriptor >= 0) ::ioctl(descriptor, SIOCGSTAMPNS, &stamp);
}

uint64_t LastArrivalTick(int descriptor, uint64_t now) {
    timespec stamp{};
    if (descriptor < 0 || ::ioctl(descriptor, SIOCGSTAMPNS, &stamp) != 0) return now;
    return TickOfStamp(stamp, now);
}

int UdpSocket::Open() {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return errno;
    fd_.Reset(fd);
    // Each datagram carries its arrival time (ReceiveFrom): without it the
    // socket still works, and a datagram counts as arrived when it is read.
    EnableStamps(fd);
    return 0;
}

int UdpSocket::SetReuseAddress(bool reuse) {
    int value = reuse ? 1 : 0;
    if (::setsockopt(fd_.Get(), SOL_SOCKET, SO_REUSEADDR, &value, sizeof value) != 0) return errno;
    return 0;
}

int UdpSocket::Bind(const std::string& address, uint16_t port) {
    if (!fd_.Valid()) return EBADF;
    sockaddr_in endpoint;
    if (!MakeEndpoint(address, port, endpoint)) return EINVAL;
    if (::bind(fd_.Get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) != 0) {
        return errno;
    }
    return 0;
}

int UdpSocket::SendTo(const std::string& data, const std::string& address, uint16_t port) {
    if (!fd_.Valid()) return EBADF;
    sockaddr_in endpoint;
    if (!MakeEndpoint(address, port, endpoint)) return EINVAL;
    for (;;) {
        ssize_t sent = ::sendto(fd_.Get(), data.data(), data.size(), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint);
        if (sent >= 0) return 0;
        if (errno != EINTR) return errno;
    }
}

int UdpSocket::ReceiveFrom(Datagram& datagram) {
    if (!fd_.Valid()) return EBADF;
    buffer_.resize(kLargestDatagram);
    sockaddr_in sender{};
    for (;;) {
        iovec data{buffer_.data(), buffer_.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
        msghdr message{};
        message.msg_name = &sender;
        message.msg_namelen = sizeof sender;
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t got = ::recvmsg(fd_.Get(), &message, 0);
        if (got >= 0) {
            datagram.data.assign(buffer_.data(), static_cast<size_t>(got));
            datagram.address = AddressText(sender.sin_addr);
            datagram.port = ntohs(sender.sin_port);
            datagram.arrivedAt = ArrivalTick(message, TickCount());
            return 0;
        }
        if (errno == EWOULDBLOCK) return kNothingWaiting;
        if (errno != EINTR) return errno;
    }
}

uint16_t UdpSocket::LocalPort() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (!fd_.Valid() || ::getsockname(fd_.Get(), reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

uint16_t FreeUdpPort() {
    UdpSocket probe;
    if (probe.Open() != 0 || probe.Bind("127.0.0.1", 0) != 0) return 0;
    return probe.LocalPort();
}

}  // namespace os
