#include "tests/library/tftp/loop_passes.h"

#include <stdexcept>

#include "library/tftp/tftp_server.h"
#include "platform/os/clock.h"

namespace tftptest {

namespace {

LoopPasses*& Recording() {
    static LoopPasses* recording = nullptr;
    return recording;
}

}  // namespace

LoopPasses::LoopPasses() {
    if (Recording() != nullptr) throw std::logic_error("loop passes are recorded once at a time");
    Recording() = this;
}

LoopPasses::~LoopPasses() { Recording() = nullptr; }

void LoopPasses::Note(uint64_t began, uint64_t ended) {
    if (Recording() != nullptr) Recording()->passes_.push_back({began, ended});
}

std::optional<uint64_t> LoopPasses::ServerTickedBy(uint64_t tick) const {
    // The timer is armed an interval after its last tick, in whole
    // milliseconds of a clock TickCount() rounds down: two ticks more.
    const uint64_t from = tick + static_cast<uint64_t>(os::Scaled(VkTFTPServer::kTickMs)) + 2;
    for (const Pass& pass : passes_) {
        if (pass.began >= from) return pass.ended;
    }
    return std::nullopt;
}

}  // namespace tftptest
