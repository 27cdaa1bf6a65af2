#include "platform/ui/post.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/handler_call.h"

namespace ui {

namespace {

struct HeldCall {
    QPointer<QWidget> context;
    std::function<void()> call;
};

int holdDepth = 0;
std::vector<HeldCall> held;

// Counts the calls posted and not yet run or dropped: one lives in each
// posted call, and goes when the call has run or its context was deleted.
int postedCalls = 0;
struct PostedMark {
    PostedMark() { ++postedCalls; }
    ~PostedMark() { --postedCalls; }
    PostedMark(const PostedMark&) = delete;
    PostedMark& operator=(const PostedMark&) = delete;
};

void PostTo(QWidget* context, std::function<void()> call) {
    // The widget is the call's context: deleting it cancels the call.
    QTimer::singleShot(0, context, [context = QPointer<QWidget>(context), call = std::move(call),
                                    mark = std::make_shared<PostedMark>()]() mutable {
        if (holdDepth > 0) {
            held.push_back({context, std::move(call)});
            return;
        }
        CallHandler(call);
    });
}

}  // namespace

void Post(Control* target, std::function<void()> call) { PostTo(target->Widget(), std::move(call)); }

bool PostedCallsPending() { return postedCalls > 0 || holdDepth > 0 || !held.empty(); }

PostedCallsHeld::PostedCallsHeld() { ++holdDepth; }

PostedCallsHeld::~PostedCallsHeld() {
    if (--holdDepth > 0) return;
    std::vector<HeldCall> calls = std::move(held);
    held.clear();
    for (HeldCall& entry : calls)
        if (entry.context != nullptr) PostTo(entry.context, std::move(entry.call));
}

}  // namespace ui
