#pragma once
// The SNMP engine under the request layer: net-snmp behind a small interface
// that speaks in the request layer's bindings and statuses (netsnmp_status.h).
//
// - Initialisation reads no configuration or MIB files and writes no
//   persistent state.
// - One net-snmp session per target (address, port, version, communities,
//   SNMPv3 user, level, protocols, pass phrases, retries), opened on first use
//   on a local port of its own and kept; the time-out is set per send; the
//   community is chosen per PDU (read for GET/GET-NEXT, write for SET).
// - SNMPv3 engine discovery runs before the first send of a session, as an
//   asynchronous probe whose answer releases the sends held meanwhile, so the
//   event loop is never blocked.
// - A synchronous exchange is an asynchronous send that its caller waits for:
//   the program's event loop (os::EventLoop) runs meanwhile with the user's
//   input held back, so the window paints and its timers run; completions of
//   other sends are held until the wait ends (but for those sent to run
//   during waits). A wait can be stopped (StopWaiting): the exchange then
//   ends at once as one the agent did not answer, and a late answer to it is
//   ignored. Without an event loop the wait
//   polls the sessions' sockets. The user's keys are made from the pass
//   phrases here (usm_key.h); a cached user of the same engine and name with
//   other keys is replaced.
// - Every asynchronous send ends in exactly one completion, also when net-snmp
//   refuses it. net-snmp's callback only records the outcome (keyed by our own
//   record, never by net-snmp's request id); ProcessPendingEvents runs the
//   completions after net-snmp has returned.
// Single-threaded: everything runs on the GUI thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/snmp/snmp_target.h"
#include "library/snmp/var_bind.h"

enum class VkSnmpOperation { get, getNext, set };

// What one send carries.
struct VkSnmpPduContent {
    VkSnmpOperation operation = VkSnmpOperation::get;
    int securityLevel = 1;         // SNMPv3 only
    std::string contextName;       // SNMPv3 only
    std::string contextEngineID;   // SNMPv3 only; raw octets, empty for the agent's own
    std::vector<VkSNMPVarBind> bindings;
};

// How one exchange ended.
struct VkSnmpOutcome {
    int status = 0;       // in the number space of MapSNMPStatus
    int errorIndex = 0;   // the response's error index
    bool answered = false;  // bindings hold the agent's response
    std::vector<VkSNMPVarBind> bindings;
};

using VkSnmpCompletion = std::function<void(const VkSnmpOutcome&)>;

namespace snmpengine {

// Initialises net-snmp once (later calls do nothing). Returns false when the
// engine cannot work: net-snmp did not start or no local UDP socket can be
// bound.
bool Initialise();

// The local SNMPv3 engine ID and its boots count.
void SetLocalEngine(const std::string& engineId, uint32_t boots);
uint32_t LocalEngineBoots();

// One synchronous exchange: returns its outcome, within the target's
// time-out (retries included) for each of discovery and the send. While it
// waits, the event loop runs without the user's input (see above).
VkSnmpOutcome Exchange(const VkSnmpTarget& target, const VkSnmpPduContent& pdu);

// What a synchronous exchange tells while it waits: that it began (the
// agent's address and the longest it will wait, in milliseconds) and that it
// ended. Waits may nest (a timer's handler that reads synchronously).
struct ExchangeWait {
    bool waiting = false;
    std::string address;
    int boundMilliseconds = 0;
};
void SetWaitHandler(std::function<void(const ExchangeWait&)> handler);
// Whether a synchronous exchange is waiting now (its caller's code has not
// returned): what a user does meanwhile is held back.
bool ExchangeWaiting();

// Ends every synchronous exchange waiting now, at once, as one the agent
// did not answer (a time-out, reported as unanswered): nothing more is sent
// for it (a send still held for SNMPv3 discovery is dropped) and an answer
// arriving later is ignored. Does nothing while no exchange waits.
void StopWaiting();

// An exchange, synchronous or not, that ended without any answer: the
// os::TickCount() at which it was handed to the engine (a device that
// answered anything since then is not silent now, whatever this old exchange
// met), the longest it could wait (its time-out with its retries, in
// hundredths of a second as the request gave it, before the device clock
// scales it), and whether StopWaiting ended it before that.
struct UnansweredExchange {
    uint64_t sentAt = 0;
    int waitHundredths = 0;
    bool stopped = false;
};
// Called (outside net-snmp) for every exchange that ended so.
void SetUnansweredHandler(std::function<void(const UnansweredExchange&)> handler);
// Called (outside net-snmp) whenever an exchange got an answer from the
// agent, whatever its status, with the os::TickCount() at which the answer
// came (earlier than the call for a completion held while a wait ran).
void SetAnsweredHandler(std::function<void(uint64_t answeredAt)> handler);

// When an asynchronous send's completion may run: once no synchronous
// exchange waits (the default: nothing runs inside a waiting caller's code),
// or also while one waits, for a completion that touches nothing a waiting
// caller holds (the main window's liveness probe). Such a send may end a
// wait (its completion finds the device silent), so its tries share its
// time-out as a synchronous exchange's do: it ends within that time once,
// whenever a wait begins, also one that began after it was sent.
enum class CompletionTiming { afterWaits, duringWaits };

// Hands one send to the engine. `done` runs exactly once, from
// ProcessPendingEvents, never from inside this call.
void SendAsync(const VkSnmpTarget& target, const VkSnmpPduContent& pdu, VkSnmpCompletion done,
               CompletionTiming timing = CompletionTiming::afterWaits);

// Reads every answer that has arrived, resends or times out what is due, then
// runs the completions recorded (also those a completion causes).
void ProcessPendingEvents();

// The sockets of the open sessions, for read notification.
std::vector<int> SessionDescriptors();

// Called (outside net-snmp) whenever a session is opened or closed.
void SetSessionsChangedHandler(std::function<void()> handler);

// The asynchronous sends whose completion has not run yet.
int OutstandingCount();

// The exchanges since the process started, synchronous and asynchronous (the
// SNMPv3 discovery probes not counted): those handed to the engine, and those
// the agent answered (with any error status). An exchange that timed out or
// could not be sent is requested but not answered. Benchmarks read it to show
// what an operation costs and whether the device answered all of it.
struct ExchangeTally {
    uint64_t requested = 0;
    uint64_t answered = 0;
};
ExchangeTally Tally();

// Whether anything (a send, a discovery or a completion) waits for
// ProcessPendingEvents; the pump's timer needs to run only then.
bool HasPendingWork();

// Called whenever a new asynchronous send or discovery is recorded.
void SetWorkQueuedHandler(std::function<void()> handler);

}  // namespace snmpengine
