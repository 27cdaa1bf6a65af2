/*
 * Holds back user input that arrives while a wait's pass runs over the loop, and posts it again
 * later in its order. HeldPass pushes a mark with the thread's loop level and the FreePass count
 * at that moment. Intercept holds an input event only when the top mark matches both now, so
 * deeper loops and free passes let input through. Held events are cloned and queued with a guarded
 * receiver. Once no pass is alive, the next intercepted event first reposts the queue.
 */
#include "platform/ui/input_hold.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/form.h"

namespace ui {

namespace {

// A copied event waiting to be reposted; the QPointer turns null if the receiver is deleted
// meanwhile, and Release then drops the event.
struct HeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

// A held pass remembers the nesting it began in: a loop begun inside it (a
// box's own loop, a modal form) is not held.
struct PassMark {
    int loopLevel;
    int freePasses;
};

QPointer<QWidget> inputWindow;
std::vector<PassMark> passes;
// FreePass objects alive now; a pass holds only while this equals the count it recorded.
int freePasses = 0;
std::vector<HeldEvent> held;

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove: return true;
    default: return false;
    }
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// True only at the innermost pass's own nesting. Example: a pass begun at level 2 with no free
// passes stops holding while a box's loop runs at level 3, and holds again once that loop returns.
bool Holding() {
    if (passes.empty()) return false;
    const PassMark& pass = passes.back();
    return pass.loopLevel == LoopLevel() && pass.freePasses == freePasses;
}

// The top-level window an event goes to.
QWidget* WindowOf(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window();
    // A QWindow receiver is matched to the top-level widget whose native window it is; other
    // receivers give null, so their input is held.
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return top;
    }
    return nullptr;
}

bool TakesInput(QObject* receiver) {
    QWidget* window = WindowOf(receiver);
    return window != nullptr && window == inputWindow && window->isVisible();
}

void Release() {
    // Ownership of each event passes to Qt through release(); the clear() leaves the queue
    // certainly empty after the move.
    std::vector<HeldEvent> due = std::move(held);
    held.clear();
    for (HeldEvent& entry : due)
        if (entry.receiver != nullptr) QCoreApplication::postEvent(entry.receiver, entry.event.release());
}

}  // namespace

void SetInputWindowDuringWaits(Form* form) { inputWindow = form != nullptr ? form->Widget() : nullptr; }

namespace input_hold {

bool InputWindowShowing() { return inputWindow != nullptr && inputWindow->isVisible(); }

HeldPass::HeldPass() { passes.push_back({LoopLevel(), freePasses}); }
HeldPass::~HeldPass() { passes.pop_back(); }

FreePass::FreePass() { ++freePasses; }
FreePass::~FreePass() { --freePasses; }

bool Intercept(QObject* receiver, QEvent* event) {
    // Release is called only from here, so held input goes out with the first event after the last
    // pass ends.
    if (passes.empty() && !held.empty()) Release();
    if (!Holding()) return false;
    if (!IsUserInput(event->type()) || TakesInput(receiver)) return false;
    // A copy is kept because the original belongs to its sender and is not delivered now.
    held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

}  // namespace input_hold
}  // namespace ui
