#include "library/tftp/armed_transfer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "library/tftp/loop_access.h"
#include "library/tftp/tftp_packet.h"
#include "library/tftp/tftp_server.h"
#include "library/tftp/tftp_session.h"
#include "platform/os/clock.h"

namespace {

int OpcodeOf(VkTFTPDirection direction) {
    return direction == VkTFTPDirection::DeviceFetches ? tftp::kReadRequest : tftp::kWriteRequest;
}

// Every transfer alive, for BusyCount (one GUI thread: no lock).
std::vector<const VkArmedTransfer*>& Living() {
    static std::vector<const VkArmedTransfer*> living;
    return living;
}

}  // namespace

// Both timers tick once per start: each stops itself first.
int VkArmedTransfer::BusyCount() {
    const auto& living = Living();
    return static_cast<int>(std::count_if(living.begin(), living.end(),
                                          [](const VkArmedTransfer* transfer) { return transfer->Busy(); }));
}

VkArmedTransfer::VkArmedTransfer() : server(std::make_unique<VkTFTPServer>()) {
    Living().push_back(this);
    startTimer = tftp::Loop().NewTimer([this] {
        startTimer->Stop();
        if (phase == Phase::Armed) End(VkTFTPTransferEnd::NotStarted, nullptr);
    });
    reportTimer = tftp::Loop().NewTimer([this] {
        reportTimer->Stop();
        Report();
    });
    // The server and its sessions outlive this object's own destructor (they
    // go with its members), so their calls check that it still lives.
    std::shared_ptr<bool> alive = alive_;
    server->SetAdmission(
        [this, alive](const VkTFTPMsg& request) { return *alive && Admit(request); });
    server->SetOnStatus([this, alive](VkTFTPMsg* msg, bool*) {
        if (*alive) FollowStatus(*msg);
    });
}

VkArmedTransfer::~VkArmedTransfer() {
    *alive_ = false;
    Disarm();
    auto& living = Living();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

void VkArmedTransfer::SetTimeout(int timeout, int retries) { server->SetTimeout(timeout, retries); }

void VkArmedTransfer::Start(int port) { server->Start(std::string(), port); }

void VkArmedTransfer::Stop() {
    Disarm();
    server->Stop();
}

bool VkArmedTransfer::Listening() const { return server->Listening(); }

uint16_t VkArmedTransfer::ListeningPort() const { return server->ListeningPort(); }

void VkArmedTransfer::Arm(const VkTFTPArm& newArm, const VkTFTPTransferEndEvent& handler,
                          const std::function<void()>& startedHandler) {
    Disarm();
    arm = newArm;
    onEnd = handler;
    onStarted = startedHandler;
    // Moves the root only; a server that is not listening gets no request,
    // and the transfer ends unstarted.
    if (server->Listening()) server->Start(arm.folder, server->msg.serverPort);
    phase = Phase::Armed;
    // The wait covers the device's answers to the transfer's requests and its
    // own start after them: it runs on the device's clock, as those answers do.
    startTimer->StartOnDeviceClock(arm.startWaitMs > 0 ? arm.startWaitMs : 1);
}

void VkArmedTransfer::Disarm() {
    const bool running = phase == Phase::Running;
    phase = Phase::Idle;
    started = false;
    startTimer->Stop();
    reportTimer->Stop();
    onEnd = nullptr;
    onStarted = nullptr;
    // A transfer dropped while it moves the file ends there: an upload leaves
    // no file behind, a fetch gives the device nothing more.
    if (running) server->EndSessionOf(admitted);
}

bool VkArmedTransfer::Admit(const VkTFTPMsg& request) {
    if (phase != Phase::Armed || request.clientIP != arm.deviceAddress ||
        request.opcode != OpcodeOf(arm.direction) || request.fileName != arm.fileName)
        return false;
    phase = Phase::Running;
    started = true;
    startTimer->Stop();
    admitted = request;
    if (onStarted) onStarted();
    return true;
}

int VkArmedTransfer::WaitBoundMs() const {
    switch (phase) {
    case Phase::Armed: return os::DeviceTimeout(arm.startWaitMs > 0 ? arm.startWaitMs : 1);
    case Phase::Running: return static_cast<int>(_TFTPSession::PatienceFor(server->msg.timeout, server->retries));
    default: return 0;
    }
}

bool VkArmedTransfer::IsTracked(const VkTFTPMsg& msg) const {
    return phase == Phase::Running && msg.clientIP == admitted.clientIP &&
           msg.clientPort == admitted.clientPort && msg.fileName == arm.fileName &&
           msg.opcode == OpcodeOf(arm.direction);
}

void VkArmedTransfer::FollowStatus(const VkTFTPMsg& msg) {
    if (!IsTracked(msg)) return;
    if (msg.status == TFTP_SUCCESS) End(VkTFTPTransferEnd::Done, &msg);
    else if (msg.status < 0) End(VkTFTPTransferEnd::Failed, &msg);
    else if (msg.status == TFTP_DISCONNECTED) End(VkTFTPTransferEnd::Failed, &msg);
}

void VkArmedTransfer::End(VkTFTPTransferEnd::Kind kind, const VkTFTPMsg* msg) {
    phase = Phase::Ended;
    result = VkTFTPTransferEnd{};
    result.kind = kind;
    if (msg != nullptr) {
        result.status = msg->status;
        result.text = msg->statusText;
        result.bytes = msg->bytesTransferred;
    }
    reportTimer->Start(1);
}

void VkArmedTransfer::Report() {
    if (phase != Phase::Ended) return;
    VkTFTPTransferEndEvent handler = std::move(onEnd);
    VkTFTPTransferEnd ended = result;
    Disarm();
    if (handler) handler(ended);
}
