#pragma once
// A call posted to the message loop: it runs after the current handler has
// returned, when the loop next handles messages (the way a window posts a
// message to itself). It goes through the exception boundary, and it is
// dropped when its target control is deleted before it runs.
//
// A handler that waits for something while the loop runs (a synchronous
// exchange: Application::WaitForMessagesExceptInput) has not returned, so
// posted calls that come due meanwhile are held and posted again when the
// wait's pass over the loop ends: they run once no such wait is under way.

#include <functional>

namespace ui {

class Control;

void Post(Control* target, std::function<void()> call);

// Whether a posted call has yet to run or end (held ones included), or a
// handler waits inside the loop (posted calls are held then): work the
// program started is not over.
// Tests ask it to know that a page has nothing left to do.
bool PostedCallsPending();

// While one lives, posted calls that come due are held; when the last one
// ends they are posted again, in their order.
class PostedCallsHeld {
public:
    PostedCallsHeld();
    ~PostedCallsHeld();
    PostedCallsHeld(const PostedCallsHeld&) = delete;
    PostedCallsHeld& operator=(const PostedCallsHeld&) = delete;
};

}  // namespace ui
