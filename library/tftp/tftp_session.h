#pragma once
// One TFTP transfer (RFC 1350) that the server accepted, on a UDP socket of
// its own (its transfer ID). A read request sends the file in 512-byte DATA
// blocks and waits for each ACK; a write request receives DATA blocks into a
// temporary file and acknowledges each. Every change of state goes to the
// status callback with the session's own copy of the request record.
//
// Beyond the plain protocol steps the session:
// - answers datagrams from any address or port but the requester's with
//   ERROR 5 and otherwise ignores them;
// - takes DATA only with the next block number and ACK only for the block it
//   last sent; block numbers roll over from 65535 to 0;
// - acknowledges a repeated last DATA block again (its ACK was lost), also
//   after the final one for as long as a device may still repeat it (the
//   sends times the wait, and at least kLeastLingerMs after the last repeat),
//   without counting as an active transfer then;
// - sends its last packet again when the device repeats its request (the
//   first answer was lost), and when its resend time runs out: the last DATA
//   of a read, the last ACK of a write. The first resend comes after twice
//   the time the device took to answer the packet before (at least
//   kFirstResendMs, at most one wait; a device that answered both sends of
//   a block counts as slow as from the first), so a lost packet costs about
//   a second, not a wait; each further one after twice the time before, so
//   that a device that answers only on its own time-out (and starts that
//   time-out again on every copy it ignores) gets the quiet it needs;
// - answers a repeat only when it arrived kLeastRepeatMs or more after its
//   own last send (by the time the datagram arrived, not the time it was
//   read, which a busy machine puts off): a copy that came sooner, or before
//   that send, was doubled on the way or by a device
//   that sends again on every answer, and answering it would double every
//   packet from then on. A repeated ACK is never answered with DATA;
// - gives up when its retries are spent: the most sends times the wait with
//   no new block, but never sooner than kLeastPatienceMs, whatever the
//   device sends meanwhile (an old ACK, a repeated request or block keeps no
//   stalled session alive); an answer
//   that came before it gives up or resends but was not read yet (a busy
//   machine puts the read off) is taken first, as a device that answered in
//   time: no packet goes again once its answer has come;
// - ends a write with ERROR 4 when a DATA block is longer than 512 bytes;
// - serves only plain files inside the root folder;
// - replaces a received file only when the whole file has arrived;
// - on cancel tells the device with ERROR 0;
// - ends the transfer when the device sends ERROR (status -1101 - its code).
//
// Every time the session waits, it waits for the device's packets: its waits
// run on the device's clock (os::DeviceTimeout), so that a test that runs the
// module's own waits fast still gives a busy simulator the whole wait.
//
// The server owns its sessions and destroys them; the destructor closes the
// socket and the file (removing a partial upload) and reports status 0.

#include <cstdint>
#include <memory>
#include <string>

#include "library/tftp/source_file.h"
#include "library/tftp/tftp_msg.h"
#include "library/tftp/upload_file.h"
#include "platform/os/event_loop.h"
#include "platform/os/udp_socket.h"

class _TFTPSession {
public:
    enum State { kFailed = 0, kActive = 1, kDone = 2 };

    // A repeat that comes sooner after the session's own send is a copy, not
    // a re-send: below the re-send time of real clients (1 s and more), far
    // above the time a doubled packet takes. At most half the wait.
    static constexpr int kLeastRepeatMs = 500;
    // How long a finished write waits at least for a repeated final block:
    // real clients repeat it up to 6 s apart, several times.
    static constexpr int kLeastLingerMs = 20000;
    // The shortest time before the first resend of a packet (unless the wait
    // is shorter): a device answers within it, a lost packet is sent again
    // about as soon as by other servers.
    static constexpr int kFirstResendMs = 1000;
    // The least time a session waits for a new block before it gives up. On
    // a lossy link a block may need many sends, and a client's own resends
    // come up to 5 s apart, five times, and only once the session has left
    // it that long without a copy: a session that gave up after a few waits
    // of seconds dropped transfers that other servers complete.
    static constexpr int kLeastPatienceMs = 60000;
    // The patience of a session with that wait for the device (10 ms units)
    // and most sends: how long it waits for a new block before it gives up,
    // in milliseconds of the device's clock.
    static uint64_t PatienceFor(int timeout, int mostSends);

    // Opens the session's socket and reports status 1 (or -1109 when the
    // socket cannot be set up; such a session never begins).
    // mostSends: the most sends of one packet to a silent device.
    _TFTPSession(const std::string& root, const VkTFTPStatusEvent& statusEvent,
                 const VkTFTPMsg& request, const std::string& requesterAddress,
                 uint16_t requesterPort, int mostSends);
    ~_TFTPSession();
    _TFTPSession(const _TFTPSession&) = delete;
    _TFTPSession& operator=(const _TFTPSession&) = delete;

    // Opens the file and sends the first packet (DATA 1 or ACK 0).
    void Begin();
    // Called once the resend time has passed: the session sends its last
    // packet (DATA of a read, ACK of a write) again and doubles the resend
    // time (at most one wait).
    void Resend();
    // True when an active session has moved no block for its patience (the
    // most sends times the wait, at least kLeastPatienceMs): it gives up,
    // whatever the device sends.
    bool Stalled(uint64_t now) const;
    // Takes the datagrams that came to the session's socket and were not
    // read yet, until one of them changes the session. True when one did
    // (a status was reported). The server calls it before it judges the
    // session stalled or resends its packet.
    bool TakeWaitingPackets();
    // The device sent its request again because our first answer was lost:
    // an active session sends its last packet again at once (unless the
    // request is a copy that arrived before or right after that answer, at
    // arrivedAt, a TickCount()).
    void AnswerRepeatedRequest(uint64_t arrivedAt);
    // True when opcode, mode, client address and port and file name equal the
    // request's.
    bool Matches(const VkTFTPMsg& request) const;
    // Reads and handles one datagram waiting on the session's socket.
    void ReceivePacket();
    // Records and reports a status; 3 ends the session as done, a negative one
    // as failed.
    void SetStatus(int status);

    // Ends an active session whose cancel flag is set: ERROR 0 to the device,
    // status -1114.
    void CancelTransfer();

    int State() const { return state; }
    bool CancelRequested() const { return cancel; }
    bool DeadlinePassed(uint64_t now) const { return deadline != 0 && now >= deadline; }
    // True while the session is inside one of its own steps (a status callback
    // may run nested message loops); it must not be destroyed then.
    bool Busy() const { return busyDepth > 0; }
    // A finished session may go once it no longer waits for a repeated last
    // DATA block, or at once when the server stops.
    bool Removable(uint64_t now, bool stopping) const;
    const VkTFTPMsg& Msg() const { return msg; }

private:
    class BusyScope;

    bool OpenSocket();
    void BeginRead();
    void BeginWrite();
    void TakePacket(const os::Datagram& datagram);
    void TakeError(uint16_t code);
    void TakeAck(uint16_t block);
    void TakeData(uint16_t block, const os::Datagram& datagram);
    void StoreData(const std::string& packet);
    void SendNextBlock();
    void AcknowledgeAgain();
    // Whether a repeat from the device that arrived at arrivedAt came late
    // enough to be answered.
    bool AnswersRepeat(uint64_t arrivedAt) const;
    // Sends the packet the device waits for an answer to (the last DATA of a
    // read, the ACK of the block last received for a write).
    bool SendLastPacket();
    // A new block moved: the device's answer time is measured (when the
    // packet it answered was sent once) and the resend time starts again.
    void MarkProgress();
    // The device answered both sends of the block before: it is slower than
    // the resend time, which grows to twice its time.
    void TakeSlowAnswer();
    // Sends ERROR code, then reports status (or -1110 when the send failed).
    void Fail(uint16_t code, int status, const std::string& message = std::string());
    bool Send(const std::string& packet);
    bool IsFromPeer(const os::Datagram& datagram) const;
    void RenewDeadline();
    // A finished write stays for a repeated final block from now on.
    void Linger();
    void CloseFile();
    int WaitMilliseconds() const;
    // The first resend time of a packet: twice the device's known answer
    // time, at least kFirstResendMs, at most one wait.
    int FirstResendMs() const;
    // count waits (at least one), in milliseconds.
    uint64_t Waits(int count) const;
    // How long the session waits for a new block before it gives up.
    uint64_t Patience() const;

    int state = kActive;
    uint64_t deadline = 0;     // 0 when no answer is awaited
    uint64_t lingerUntil = 0;  // a finished write session re-acknowledges until then
    uint64_t lastSendAt = 0;   // the last send of the last packet
    uint64_t progressAt = 0;   // the last new block sent or received
    uint64_t answerMs = 0;     // the time the device took to answer, when known
    uint64_t answeredAfterMs = 0;  // the time from the first send to the answer, last block
    int resendMs = 0;          // the time before the next resend
    int mostSends;
    // The requester: the only address and port the session talks with.
    std::string peerAddress;
    uint16_t peerPort;
    VkTFTPMsg msg;
    VkTFTPStatusEvent onStatus;
    std::string rootDir;
    bool cancel = false;
    std::string sendBuffer;  // the last DATA packet, kept for resends
    os::UdpSocket sock;
    std::unique_ptr<os::EventLoop::Watch> watch;
    // The file: the one sent (read request) or the one received (write).
    tftp::SourceFile source;
    tftp::UploadFile upload;
    // Read: the number of the DATA block last sent (its ACK is awaited).
    // Write: the number of the block last acknowledged (0 for the ACK of the
    // request).
    uint16_t lastBlock = 0;
    int busyDepth = 0;
    unsigned statusReports = 0;  // how many statuses were reported
};
