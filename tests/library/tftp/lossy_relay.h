#pragma once
// A UDP relay between a TFTP client and the server that loses, doubles or
// delays datagrams: chosen ones, or ones drawn at random like a lossy link.
// The client talks to the relay's port only; requests go on to the server's
// listening port, everything else to the session port the server answered
// from. Runs on its own thread so that the message loop and an outside
// client process stay free.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tftptest {

class LossyRelay {
public:
    enum class Way { ToServer, ToClient };

    enum class Act { Lose, Double };

    // The first `times` datagrams going `way` whose opcode and second number
    // (block or error code) match are lost, or passed on twice.
    struct Rule {
        Way way;
        uint16_t opcode;
        uint16_t number;
        Act act = Act::Lose;
        int times = 1;
    };

    // Faults drawn at random for every datagram past the rules, in percent:
    // lost, passed on twice, held back until the next datagram the same way
    // has gone on, or passed on late (by up to longestDelayMs; the second
    // copy of a doubled datagram comes that late too). A datagram's fate is
    // drawn from the seed and what the datagram is (its way, opcode, number
    // and how many alike went that way before it), not from its place in the
    // traffic: the same seed gives the third send of DATA 573 the same fate
    // however the two ends' resends interleave, which a busy machine changes.
    // No datagram loses more than kMostLostCopies of its copies (a packet and
    // its resends): losses stay spread as a lossy link's are, and a block
    // never comes down to the one copy of six sends that a busy machine's
    // timing can still cost; a server gives up on such a block by design.
    struct Chances {
        int losePercent = 0;
        int doublePercent = 0;
        int reorderPercent = 0;
        unsigned seed = 1;
        int delayPercent = 0;
        int longestDelayMs = 0;
    };

    LossyRelay(uint16_t serverPort, std::vector<Rule> rules);
    LossyRelay(uint16_t serverPort, std::vector<Rule> rules, Chances chances);
    ~LossyRelay();
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    uint16_t Port() const { return clientSidePort_; }
    // How many datagrams the rules have lost or doubled so far.
    int AppliedCount() const;
    // How many datagrams were passed on `way` so far (a doubled one twice).
    int Delivered(Way way) const;
    // How many requests (RRQ/WRQ) went on to the server.
    int RequestsForwarded() const;
    // How many datagrams the random faults lost, doubled and delayed so far.
    struct Drawn {
        int lost = 0;
        int doubled = 0;
        int delayed = 0;
    };
    Drawn DrawnFaults() const;

    static constexpr int kMostLostCopies = 3;

private:
    using Clock = std::chrono::steady_clock;
    // What becomes of one datagram: how many copies go on now (-1: held
    // back), and whether one more goes on late, after delayMs.
    struct Fate {
        int copies = 1;
        int delayMs = 0;
    };
    // A datagram passed on late.
    struct Late {
        Clock::time_point due;
        Way way;
        int fd;
        std::string packet;
        uint16_t port;
    };

    void Run();
    // Passes on the late datagrams that are due; the milliseconds until the
    // next one is (at most `longest`).
    int DeliverDue(int longest);
    void FromClient();
    void FromServer();
    // How many copies of a datagram to pass on: 0 (lost), 1 or 2 (doubled).
    int Copies(Way way, const std::string& packet);
    // Whether packet is the client's ACK of the last block of a get (noting
    // that block as it goes to the client).
    bool EndsAGet(Way way, const std::string& packet);
    // The datagram's fate after the random faults.
    Fate DrawnFate(Way way, const std::string& packet);
    // A number drawn for a datagram of `kind` that as many alike as
    // `occurrence` came before; `salt` draws another one for the same datagram.
    uint64_t Draw(uint64_t kind, int occurrence, unsigned salt) const;
    int DelayMs(uint64_t draw) const;
    void Deliver(Way way, int fd, const std::string& packet, uint16_t port, int copies);
    void Pass(Way way, int fd, const std::string& packet, uint16_t port);

    uint16_t serverPort_;
    int clientSide_ = -1;
    int serverSide_ = -1;
    uint16_t clientSidePort_ = 0;
    uint16_t clientPort_ = 0;   // the client's port, once it has sent
    uint16_t sessionPort_ = 0;  // the server's session port, once it has answered
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::vector<int> applied_;  // per rule
    Chances chances_;
    // Per way, opcode and number: the copies drawn for so far, and how many
    // of them the draws lost.
    struct Draws {
        int drawn = 0;
        int lost = 0;
    };
    std::map<uint64_t, Draws> draws_;
    std::string held_[2];       // per way: a datagram held back, if any
    uint16_t heldPort_[2] = {0, 0};
    int delivered_[2] = {0, 0};  // per way
    int requests_ = 0;
    int lastBlockOfGet_ = -1;  // the number of a short DATA block sent to the client
    Drawn drawn_;
    std::vector<Late> late_;  // relay thread only
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tftptest
