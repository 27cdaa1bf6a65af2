/*
 * Relays UDP datagrams on loopback between a client and the server through two sockets, polled by
 * a background thread. The client-side socket learns the client's port. The server-side socket
 * learns the session port from the first answer that does not come from the listening port. Each
 * datagram goes through Pass, which applies the explicit rules first and then, unless it is the
 * ACK closing a get, a fate drawn from the seed and the datagram's kind. Delayed copies queue in
 * late_ on the relay thread, while counters read by the test thread are guarded by mutex_.
 */
#include "tests/library/tftp/lossy_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace tftptest {
namespace {

uint16_t Field(const std::string& packet, size_t at) {
    // A packet too short for the field reads as 0, so a truncated datagram never counts as a
    // request.
    if (packet.size() < at + 2) return 0;
    return static_cast<uint16_t>((static_cast<unsigned char>(packet[at]) << 8) |
                                 static_cast<unsigned char>(packet[at + 1]));
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binding port 0 lets the system pick a free loopback port, which getsockname reports back through
// `port`.
int BoundSocket(uint16_t& port) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("relay socket");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// One datagram and the port it came from.
std::string Receive(int fd, uint16_t& from) {
    // 64 KiB holds any UDP datagram, so recvfrom does not truncate one.
    char buffer[65536];
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ssize_t size = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&address),
                            &length);
    from = ntohs(address.sin_port);
    // A failed or empty receive gives an empty string, which both callers drop.
    return size > 0 ? std::string(buffer, static_cast<size_t>(size)) : std::string();
}

void SendTo(int fd, const std::string& packet, uint16_t port) {
    sockaddr_in address = Loopback(port);
    sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&address),
           sizeof address);
}

// What a datagram is, for its fate: its way, opcode and number (block,
// error code, or a request's first two bytes of name).
uint64_t Kind(LossyRelay::Way way, const std::string& packet) {
    const uint64_t opcode = Field(packet, 0);
    // Way, opcode and number sit in separate bit ranges: DATA (opcode 3) block 5 going to the
    // client (way 1) is 1<<32 | 3<<16 | 5.
    return static_cast<uint64_t>(way) << 32 | opcode << 16 | Field(packet, 2);
}

// A well-spread 64-bit mix (splitmix64's finaliser): nearby inputs give
// unrelated outputs.
uint64_t Mixed(uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

bool IsRequest(const std::string& packet) {
    uint16_t opcode = Field(packet, 0);
    return opcode == 1 || opcode == 2;
}

}  // namespace

LossyRelay::LossyRelay(uint16_t serverPort, std::vector<Rule> rules)
    : LossyRelay(serverPort, std::move(rules), Chances{}) {}

LossyRelay::LossyRelay(uint16_t serverPort, std::vector<Rule> rules, Chances chances)
    : serverPort_(serverPort),
      rules_(std::move(rules)),
      applied_(rules_.size(), 0),
      chances_(chances) {
    uint16_t unused = 0;
    clientSide_ = BoundSocket(clientSidePort_);
    serverSide_ = BoundSocket(unused);
    // The thread starts last, once both sockets are bound, because Run polls them at once.
    thread_ = std::thread([this] { Run(); });
}

LossyRelay::~LossyRelay() {
    // Run sees stop_ within one poll wait of at most 20 ms, so join returns before the sockets are
    // closed under it.
    stop_ = true;
    thread_.join();
    close(clientSide_);
    close(serverSide_);
}

int LossyRelay::AppliedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0;
    for (int applied : applied_) count += applied;
    return count;
}

int LossyRelay::Delivered(Way way) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return delivered_[static_cast<int>(way)];
}

int LossyRelay::RequestsForwarded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

LossyRelay::Drawn LossyRelay::DrawnFaults() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return drawn_;
}

void LossyRelay::Run() {
    pollfd fds[2] = {{clientSide_, POLLIN, 0}, {serverSide_, POLLIN, 0}};
    while (!stop_) {
        // The wait is the time to the next late datagram, capped at 20 ms so stop_ is checked
        // often; a timeout or error just loops back to deliver what fell due.
        if (poll(fds, 2, DeliverDue(20)) <= 0) continue;
        if (fds[0].revents & POLLIN) FromClient();
        if (fds[1].revents & POLLIN) FromServer();
    }
}

int LossyRelay::DeliverDue(int longest) {
    const Clock::time_point now = Clock::now();
    // Due ones go on in the order they fell due.
    std::sort(late_.begin(), late_.end(), [](const Late& a, const Late& b) { return a.due < b.due; });
    size_t due = 0;
    while (due < late_.size() && late_[due].due <= now) {
        // Late copies are delivered once and pass through neither the rules nor the draws again.
        Deliver(late_[due].way, late_[due].fd, late_[due].packet, late_[due].port, 1);
        ++due;
    }
    late_.erase(late_.begin(), late_.begin() + static_cast<std::ptrdiff_t>(due));
    if (late_.empty()) return longest;
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(late_.front().due - now).count();
    // Adding 1 covers the truncation to whole milliseconds, so the poll wakes after the datagram
    // is due: 7.6 ms left gives 7 + 1 = 8.
    return static_cast<int>(std::clamp<long long>(wait + 1, 1, longest));
}

void LossyRelay::FromClient() {
    std::string packet = Receive(clientSide_, clientPort_);
    if (packet.empty()) return;
    // The session port is 0 until the server has answered, and Deliver drops datagrams sent to
    // port 0.
    Pass(Way::ToServer, serverSide_, packet, IsRequest(packet) ? serverPort_ : sessionPort_);
}

void LossyRelay::FromServer() {
    uint16_t from = 0;
    std::string packet = Receive(serverSide_, from);
    if (packet.empty()) return;
    // An answer from the listening port leaves the known session port unchanged.
    if (from != serverPort_) sessionPort_ = from;
    Pass(Way::ToClient, clientSide_, packet, clientPort_);
}

void LossyRelay::Pass(Way way, int fd, const std::string& packet, uint16_t port) {
    Fate fate{Copies(way, packet), 0};
    // Random faults apply only to datagrams the rules left alone, and never to the ACK of a get's
    // last block.
    if (fate.copies == 1 && !EndsAGet(way, packet)) fate = DrawnFate(way, packet);
    // A delay schedules one extra copy: with copies 0 it is the only copy, and with copies 1 it is
    // the second.
    if (fate.delayMs > 0) {
        late_.push_back({Clock::now() + std::chrono::milliseconds(fate.delayMs), way, fd, packet, port});
    }
    int copies = fate.copies;
    int index = static_cast<int>(way);
    if (copies < 0) {
        // A held datagram waits for the next one the same way; a second hold while one waits goes
        // on at once.
        if (held_[index].empty()) {
            held_[index] = packet;
            heldPort_[index] = port;
            return;
        }
        copies = 1;  // one is held already: this one goes on
    }
    Deliver(way, fd, packet, port, copies);
    // After any datagram the same way, even a lost one, the held datagram goes on behind it, which
    // swaps the order of the two.
    if (!held_[index].empty()) {
        Deliver(way, fd, held_[index], heldPort_[index], 1);
        held_[index].clear();
    }
}

bool LossyRelay::EndsAGet(Way way, const std::string& packet) {
    constexpr size_t kFullData = 4 + 512;
    // A DATA shorter than the 4 header bytes plus 512 ends a transfer, and its block is remembered
    // so that the client's ACK of it can be recognised.
    if (way == Way::ToClient && Field(packet, 0) == 3 && packet.size() < kFullData) {
        lastBlockOfGet_ = Field(packet, 2);
    }
    return way == Way::ToServer && Field(packet, 0) == 4 && lastBlockOfGet_ == Field(packet, 2);
}

LossyRelay::Fate LossyRelay::DrawnFate(Way way, const std::string& packet) {
    std::lock_guard<std::mutex> lock(mutex_);
    uint64_t kind = Kind(way, packet);
    Draws& draws = draws_[kind];
    int occurrence = draws.drawn++;
    // Salts 0 and 1 give independent numbers for the fault and the delay. The percent bands follow
    // each other, so lose 10 and double 5 means draws 0–9 lose and 10–14 double.
    int draw = static_cast<int>(Draw(kind, occurrence, 0) % 100);
    int delayMs = DelayMs(Draw(kind, occurrence, 1));
    if (draw < chances_.losePercent) {
        // Once kMostLostCopies of one kind are lost, a further drawn loss becomes a plain pass.
        if (draws.lost >= kMostLostCopies) return {1, 0};
        ++draws.lost;
        ++drawn_.lost;
        return {0, 0};
    }
    draw -= chances_.losePercent;
    if (draw < chances_.doublePercent) {
        ++drawn_.doubled;
        // Without delays both copies go on at once.
        return delayMs > 0 ? Fate{1, delayMs} : Fate{2, 0};
    }
    draw -= chances_.doublePercent;
    if (draw < chances_.reorderPercent) return {-1, 0};
    draw -= chances_.reorderPercent;
    // With no longest delay, a delay draw passes the datagram on unchanged.
    if (draw < chances_.delayPercent && delayMs > 0) {
        ++drawn_.delayed;
        return {0, delayMs};
    }
    return {1, 0};
}

uint64_t LossyRelay::Draw(uint64_t kind, int occurrence, unsigned salt) const {
    // The occurrence is shifted by 8, which leaves the low byte to the salt, so occurrence and
    // salt never collide.
    return Mixed(Mixed(Mixed(chances_.seed) ^ kind) ^ (static_cast<uint64_t>(occurrence) << 8 | salt));
}

int LossyRelay::DelayMs(uint64_t draw) const {
    if (chances_.longestDelayMs <= 0) return 0;
    // Gives 1 to longestDelayMs: a longest of 50 and a draw of 123 give 1 + 23 = 24 ms.
    return 1 + static_cast<int>(draw % static_cast<unsigned>(chances_.longestDelayMs));
}

void LossyRelay::Deliver(Way way, int fd, const std::string& packet, uint16_t port, int copies) {
    // Port 0 means the far end is not known yet, so the datagram is dropped and not counted.
    if (port == 0) return;
    for (int copy = 0; copy < copies; ++copy) SendTo(fd, packet, port);
    std::lock_guard<std::mutex> lock(mutex_);
    delivered_[static_cast<int>(way)] += copies;
    // A request counts only when at least one copy was actually sent.
    if (way == Way::ToServer && IsRequest(packet) && copies > 0) ++requests_;
}

int LossyRelay::Copies(Way way, const std::string& packet) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (size_t i = 0; i < rules_.size(); ++i) {
        const Rule& rule = rules_[i];
        // Rules are tried in order, the first unused match wins, and each applies at most `times`
        // times.
        if (applied_[i] >= rule.times || rule.way != way || rule.opcode != Field(packet, 0) ||
            rule.number != Field(packet, 2)) {
            continue;
        }
        ++applied_[i];
        return rule.act == Act::Lose ? 0 : 2;
    }
    return 1;
}

}  // namespace tftptest
