/*
 * Intercepts the agent transport's receive function so that each incoming datagram passes through
 * Filter, which drops it, queues it with a due tick, or returns it unchanged. Queued datagrams go
 * back to the agent through the same hook: ReleaseDue sets releasing_ and calls snmp_read, and
 * Receive then answers with HandBack's oldest queued datagram instead of reading the socket.
 * Install must run before any traffic is seen. The destructor discards whatever is still queued
 * and puts the saved receive function back.
 */
#include "sim/traffic_gate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/select.h>

#include "platform/os/clock.h"
#include "sim/agent_session.h"

namespace sim {

namespace {

// Receive is a plain function pointer with no context argument, so it reaches its gate through
// this pointer. Install refuses to set it a second time.
TrafficGate* g_gate = nullptr;

// The due tick of a request held until released.
constexpr uint64_t kUntilReleased = UINT64_MAX;

// What the transport reports for a datagram the agent shall not see: a failed
// receive, which the library passes over for datagram transports.
int NothingReceived(void** opaque, int* opaqueLength) {
    *opaque = nullptr;
    *opaqueLength = 0;
    errno = EAGAIN;
    return -1;
}

}  // namespace

TrafficGate::~TrafficGate() {
    DiscardHeld();
    if (transport_ != nullptr) transport_->f_recv = originalReceive_;
    if (g_gate == this) g_gate = nullptr;
}

bool TrafficGate::Install() {
    transport_ = AgentTransport();
    if (transport_ == nullptr || g_gate != nullptr) return false;
    g_gate = this;
    originalReceive_ = transport_->f_recv;
    // The original function is saved before the hook goes in, because Receive forwards every
    // ordinary read to it.
    transport_->f_recv = &TrafficGate::Receive;
    return true;
}

void TrafficGate::SetDown(bool down) {
    down_ = down;
    if (down) DiscardHeld();
}

// Only requests waiting for Release get the current tick. Those held for a delay keep their own
// due tick, and HandBack still serves the front of the queue first.
void TrafficGate::Release() {
    holding_ = false;
    const uint64_t now = os::TickCount();
    for (Held& held : held_)
        if (held.due == kUntilReleased) held.due = now;
}

int64_t TrafficGate::MillisecondsToNextRelease() const {
    // Only the front is looked at because HandBack always hands back the front first. A front that
    // is waiting for Release means nothing is due until Release is called.
    if (held_.empty() || held_.front().due == kUntilReleased) return -1;
    uint64_t now = os::TickCount();
    return held_.front().due > now ? static_cast<int64_t>(held_.front().due - now) : 0;
}

void TrafficGate::ReleaseDue() {
    while (!held_.empty() && held_.front().due <= os::TickCount()) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(transport_->sock, &fds);
        size_t before = held_.size();
        releasing_ = true;
        // snmp_read makes the library call Receive, which, with releasing_ set, pops one held
        // request and hands it back instead of reading the socket.
        snmp_read(&fds);
        releasing_ = false;
        if (held_.size() == before) DiscardHeld();  // the agent did not read; never spin
    }
}

int TrafficGate::Receive(netsnmp_transport* transport, void* buffer, int size, void** opaque,
                         int* opaqueLength) {
    // Only reached through the hook, which Install puts in after setting g_gate.
    TrafficGate& gate = *g_gate;
    if (gate.releasing_) return gate.HandBack(buffer, size, opaque, opaqueLength);
    int length = gate.originalReceive_(transport, buffer, size, opaque, opaqueLength);
    // A failed read is passed on untouched and counts as neither a pass nor a drop.
    if (length < 0) return length;
    return gate.Filter(buffer, length, opaque, opaqueLength);
}

int TrafficGate::Filter(void* buffer, int length, void** opaque, int* opaqueLength) {
    // Example: DropNext(2, 1) lets the next request pass (toPass_ goes from 1 to 0), drops the two
    // after it (toDrop_ goes 2, 1, 0), and then passes again. While down, every request is dropped
    // and the counters are left as they are.
    if (!down_ && toDrop_ > 0 && toPass_ > 0) {
        --toPass_;
    } else if (down_ || toDrop_ > 0) {
        if (!down_) --toDrop_;
        // NothingReceived clears the caller's pointer, so the dropped request's opaque is freed
        // here or by no one.
        free(*opaque);
        return NothingReceived(opaque, opaqueLength);
    }
    // Once one request waits, later ones wait behind it, so the order holds.
    if (holding_ || delayMs_ > 0 || !held_.empty()) {
        // Holding wins over a delay. With a delay of 0 and requests already queued, the new one is
        // due at once, but it still waits behind them.
        const uint64_t due = holding_ ? kUntilReleased : os::TickCount() + static_cast<uint64_t>(delayMs_);
        // The packet bytes are copied. The opaque pointer passes to the queue, which either frees
        // it (HandBack's size check, DiscardHeld) or gives it to the library.
        held_.push_back(Held{std::string(static_cast<char*>(buffer), length), *opaque, *opaqueLength, due});
        return NothingReceived(opaque, opaqueLength);
    }
    return length;
}

int TrafficGate::HandBack(void* buffer, int size, void** opaque, int* opaqueLength) {
    // Reached when snmp_read reads again after the queue has run dry; it reports that nothing
    // arrived.
    if (held_.empty()) return NothingReceived(opaque, opaqueLength);
    Held held = held_.front();
    held_.pop_front();
    int length = static_cast<int>(held.packet.size());
    // A held packet larger than the library's buffer is dropped and its opaque freed, so
    // ReleaseDue still sees the queue shrink.
    if (length > size) {
        free(held.opaque);
        return NothingReceived(opaque, opaqueLength);
    }
    std::memcpy(buffer, held.packet.data(), held.packet.size());
    *opaque = held.opaque;
    *opaqueLength = held.opaqueLength;
    return length;
}

void TrafficGate::DiscardHeld() {
    // The queue owns each entry's opaque, so clearing the queue without freeing them would lose
    // them.
    for (Held& held : held_) free(held.opaque);
    held_.clear();
}

}  // namespace sim
