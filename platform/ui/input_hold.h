#pragma once
// The user's input while a handler waits with the loop running
// (Application::WaitForMessagesExceptInput): clicks and keys are held back,
// not lost, and delivered in their order once no such wait runs. The one
// window that takes input during waits (a wait's own notice, whose button
// ends the wait) gets its clicks and keys at once while it shows; every
// other window's are held. A modal loop or a box opened inside a wait takes
// its input as usual.
//
//   ui::SetInputWindowDuringWaits(notice);   // the notice's clicks go through

class QEvent;
class QObject;

namespace ui {

class Form;

// The window that takes input during waits; null: none.
void SetInputWindowDuringWaits(Form* form);

namespace input_hold {

// Whether the window that takes input during waits shows now.
bool InputWindowShowing();

// One pass of a wait over the loop: input is held while it runs (passes
// nest).
class HeldPass {
public:
    HeldPass();
    ~HeldPass();
    HeldPass(const HeldPass&) = delete;
    HeldPass& operator=(const HeldPass&) = delete;
};

// A modal loop of the layer's own inside a wait: its input is not held.
class FreePass {
public:
    FreePass();
    ~FreePass();
    FreePass(const FreePass&) = delete;
    FreePass& operator=(const FreePass&) = delete;
};

// Called with every event before it is delivered: true when it is held
// (not delivered now). Once no wait runs it first delivers what was held.
bool Intercept(QObject* receiver, QEvent* event);

}  // namespace input_hold
}  // namespace ui
