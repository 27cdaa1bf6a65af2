/*
 * Offers the ui layer to os::EventLoop. Timers wrap a ui::Timer, read watches wrap a
 * SocketNotifier, guarded code runs through CallHandler, and waits and the ending flag are passed
 * on to the Application.
 */
#include "platform/ui/message_loop.h"

#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/handler_call.h"
#include "platform/ui/socket_notifier.h"
#include "platform/ui/timer.h"

namespace ui {

namespace {

class LoopTimer : public os::EventLoop::Timer {
public:
    // The timer starts disabled; Start and StartOnDeviceClock set the interval and clock and
    // enable it, and Stop disables it, so a stopped timer can start again.
    explicit LoopTimer(std::function<void()> onTick) : timer_(nullptr) {
        timer_.SetEnabled(false);
        // The sender the ui::Timer passes is ignored; the tick takes no arguments.
        timer_.OnTimer = [onTick = std::move(onTick)](Component*) { onTick(); };
    }
    void Start(int milliseconds) override { Run(milliseconds, false); }
    void StartOnDeviceClock(int milliseconds) override { Run(milliseconds, true); }
    void Stop() override { timer_.SetEnabled(false); }

private:
    void Run(int milliseconds, bool onDeviceClock) {
        timer_.SetInterval(milliseconds);
        timer_.SetOnDeviceClock(onDeviceClock);
        timer_.SetEnabled(true);
    }

    ui::Timer timer_;
};

class LoopWatch : public os::EventLoop::Watch {
public:
    // The Watch has no calls of its own: the notifier is built with the descriptor and lives as
    // long as this object.
    LoopWatch(int descriptor, std::function<void()> onReadable) : notifier_(nullptr, descriptor) {
        notifier_.OnReadable = [onReadable = std::move(onReadable)](Component*) { onReadable(); };
    }

private:
    SocketNotifier notifier_;
};

}  // namespace

std::unique_ptr<os::EventLoop::Timer> MessageLoop::NewTimer(std::function<void()> onTick) {
    return std::make_unique<LoopTimer>(std::move(onTick));
}

std::unique_ptr<os::EventLoop::Watch> MessageLoop::WatchReadable(int descriptor,
                                                                 std::function<void()> onReadable) {
    return std::make_unique<LoopWatch>(descriptor, std::move(onReadable));
}

void MessageLoop::Guarded(const std::function<void()>& code) { CallHandler(code); }

// Both waits pass the milliseconds on unchanged to the Application.
void MessageLoop::WaitForEvents(int milliseconds) { application_.WaitForMessages(milliseconds); }

void MessageLoop::WaitForEventsExceptInput(int milliseconds) {
    application_.WaitForMessagesExceptInput(milliseconds);
}

bool MessageLoop::Ending() const { return application_.Terminated(); }

}  // namespace ui
