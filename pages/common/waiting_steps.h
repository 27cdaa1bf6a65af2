#pragma once
// The waits of the maintenance pages, on the shell's waiting dialog:
//
// - RunWaitingDialog (shell/waiting_form.h): the modal countdown of a number
//   of 1.2 s steps (held at its last step until the device answers again),
//   with the caller's caption and texts; it never writes the reboot command
//   itself.
// - WaitNotice: the "Please wait..." notice without countdown over a page
//   that is disabled while it shows; it goes, and the page is enabled again,
//   when the notice object goes, on every way out.

#include <memory>
#include <string>

#include "shell/waiting_form.h"

namespace ui {
class Control;
}
class TFM_Waiting;


class WaitNotice {
public:
    WaitNotice(ui::Control* page, const std::string& label2, const std::string& label3);
    ~WaitNotice();
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

    TFM_Waiting* Dialog() const { return dialog_.get(); }

private:
    ui::Control* page_;
    std::unique_ptr<TFM_Waiting> dialog_;
};

