/*
 * A framed SNMP view: a button column and right splitter, a client area holding one content
 * control, and below it either the view's own message panel or a shared one. Whichever panel it
 * is, its memo becomes the request's status memo, and ReportReads makes asynchronous reads report
 * there. SetContent swaps the content control and sizes the view to fit it. AttachToForm then
 * sizes the hosting form within fixed limits, and Close closes that form.
 */
#include "shell/generic/snmp_panel.h"

#include <algorithm>

#include "library/snmp_binding/request_to_edits.h"
#include "platform/os/exception.h"
#include "platform/ui/bitmap_button.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/form.h"
#include "platform/ui/memo.h"
#include "platform/ui/splitter.h"
#include "shell/generic/ctrl_btn_panel.h"
#include "shell/generic/msg_panel.h"
#include "shell/generic/view_outcome.h"

namespace {

constexpr int kMaxClientWidth = 800;
constexpr int kMaxClientHeight = 550;

}  // namespace

TSNMPPanel::TSNMPPanel(ui::Control* parent, TMsgPanel* sharedMsgPanel, VkSNMPRequest2Edits* request)
    : ui::Panel(parent), Request(request) {
    SetName("SNMPPanel");
    Buttons = new TCtrlBtnPanel(this);
    Buttons->RefreshButton->OnClick = [this](ui::Component* sender) { OnRefreshClick(sender); };
    Buttons->CloseButton->OnClick = [this](ui::Component* sender) { OnCloseClick(sender); };
    RightSplitter = new ui::Splitter(this, ui::Align::Right);
    ClientPanel = new ui::Panel(this);
    ClientPanel->SetName("ClientPanel");
    ClientPanel->SetAlign(ui::Align::Client);
    // Only without a shared panel does the view make its own; SetContent counts its height only
    // then.
    if (sharedMsgPanel == nullptr) {
        MsgPanel = new TMsgPanel(ClientPanel);
        MsgPanel->SetAlign(ui::Align::Bottom);
        request->SetStatusMemo(MsgPanel->Memo);
    } else {
        request->SetStatusMemo(sharedMsgPanel->Memo);
    }
    BottomSplitter = new ui::Splitter(ClientPanel, ui::Align::Bottom);
    // Zero size until SetContent measures the content.
    SetBounds(Left(), Top(), 0, 0);
    ReportReads(*request);
}

void TSNMPPanel::SetContent(ui::Control* control) {
    // The previous content is hidden and detached from the layout, not destroyed.
    if (Content != nullptr) {
        Content->SetVisible(false);
        Content->SetAlign(ui::Align::None);
    }
    Content = control;
    control->SetAlign(ui::Align::None);
    control->SetParent(ClientPanel);
    control->SetVisible(true);
    // Alignment is off while resizing, so the layout does not override the computed bounds; the
    // content is set to fill the client area at the end.
    SetAlign(ui::Align::None);
    int width = control->Width() + Buttons->Width() + RightSplitter->Width() + 3;
    int ownMessages = MsgPanel != nullptr ? MsgPanel->Height() : 0;
    // The view is at least as tall as the button column.
    int height = std::max(control->Height() + ownMessages + BottomSplitter->Height(), Buttons->ColumnHeight());
    if (width != Width() || height != Height()) SetBounds(Left(), Top(), width, height);
    control->SetAlign(ui::Align::Client);
}

void TSNMPPanel::AttachToForm(ui::Form* form) {
    SetAlign(ui::Align::None);
    Form = form;
    form->SetPosition(ui::FormPosition::MainFormCenter);
    // The form grows to the view but never beyond 800 by 550: a form 300 wide holding a view 900
    // wide ends 800 wide.
    int width = std::min(std::max(form->ClientWidth(), Width()), kMaxClientWidth);
    int height = std::min(std::max(form->ClientHeight(), Height()), kMaxClientHeight);
    form->SetClientSize(width, height);
    SetAlign(ui::Align::Client);
}

void TSNMPPanel::OnRefreshClick(ui::Component*) { ReadAndReport(*Request); }

void TSNMPPanel::OnCloseClick(ui::Component*) {
    // Without an attached form there is nothing to close, so the user gets a message instead.
    if (Form == nullptr) {
        ui::ShowMessage("Please initial close form");
        return;
    }
    try {
        Form->Close();
    } catch (const std::exception&) {
        ui::ShowMessage("Please initial close form");
    }
}
