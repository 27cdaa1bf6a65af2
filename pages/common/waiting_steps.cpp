/*
 * Shows the shell's waiting dialog as a plain notice over a page that is disabled meanwhile.
 * Destroying the WaitNotice hides the dialog and enables the page again.
 */
#include "pages/common/waiting_steps.h"

#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "shell/waiting_form.h"

WaitNotice::WaitNotice(ui::Control* page, const std::string& label2, const std::string& label3)
    : page_(page), dialog_(std::make_unique<TFM_Waiting>(nullptr)) {
    dialog_->Create();
    dialog_->SendReboot = false;
    // The countdown timer and its labels are switched off, leaving a notice without a countdown.
    dialog_->Timer1->SetEnabled(false);
    dialog_->Label1->SetVisible(false);
    dialog_->La_Time->SetVisible(false);
    dialog_->seconds->SetVisible(false);
    ShowWaitingTexts(*dialog_, {"", label2, label3});
    if (page_ != nullptr) page_->SetEnabled(false);
    dialog_->Show();
}

WaitNotice::~WaitNotice() {
    dialog_->Hide();
    dialog_.reset();
    if (page_ != nullptr) page_->SetEnabled(true);
}

