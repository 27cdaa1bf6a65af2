/*
 * Ties a VkSNMPRequest to a page's controls: Get reads the request's variables, synchronously or
 * step by step through asynchronous answers, and hands each row that passes the master and row
 * filters to AddRow. Set writes them and can re-read a table afterwards. Each operation runs
 * BeforeX, the exchange, then AfterX. busy is set for its whole length and cleared on every exit,
 * including thrown exceptions. Results go to a status bar, memo or message box and to the
 * OnGetDone/OnSetDone events. The shared alive_ flag lets answers that arrive after this object is
 * gone, abandoned or reset be dropped.
 */
#include "library/snmp_binding/request_to_controls.h"

#include "library/common/messages.h"
#include "library/snmp/status_line.h"
#include "platform/os/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/handler_call.h"
#include "platform/ui/memo.h"
#include "platform/ui/status_bar.h"

// Used in both paths: the synchronous read shows it as a failure, and the asynchronous one passes
// it with code VK_ERR_NULL_IN_EXPRESSION to OnGetDone.
const char* const UndecodedRowsText =
    "The device answered values that could not be read: those rows were left out.";

namespace {

// Runs a step while busy: an os::Exception clears busy and goes on to the
// caller as a new os::Exception with the same message and code; any other
// exception clears busy and passes unchanged.
template <class Step>
void WhileBusy(bool& busy, Step step) {
    try {
        step();
    } catch (const os::Exception& error) {
        busy = false;
        // The new exception is built only from Message() and HelpContext(), so anything else a
        // derived os::Exception carried does not reach the caller.
        throw os::Exception(error.Message(), error.HelpContext());
    } catch (...) {
        busy = false;
        throw;
    }
}

}  // namespace

// Every Completion closure holds a share of this flag and runs its handler only while it is true.
VkSNMPRequest2Controls::VkSNMPRequest2Controls(ui::Control* owner)
    : owner(owner), alive_(std::make_shared<bool>(true)) {}

VkSNMPRequest2Controls::~VkSNMPRequest2Controls() {
    *alive_ = false;
    busy = false;
    // The request's destructor then waits for outstanding answers; they find
    // this object gone and are dropped.
}

void VkSNMPRequest2Controls::Abandon() {
    request.enabled = false;
    *alive_ = false;
    busy = false;
}

// Clears the flag that outstanding closures hold and starts a fresh one, so answers to sends
// already out are dropped while later sends are handled.
void VkSNMPRequest2Controls::DropOutstanding() {
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    busy = false;
}

bool VkSNMPRequest2Controls::IsTableKind() const {
    return request.vars.kind == MVT_FMV || request.vars.kind == MVT_UMV;
}

// ---- status line ------------------------------------------------------------

void VkSNMPRequest2Controls::SetStatusBar(ui::StatusBar* bar) {
    statusControl = bar;
    // A negative panel makes ShowStatusText set the bar's simple text rather than one panel.
    statusPanel = -1;
}

void VkSNMPRequest2Controls::SetStatusMemo(ui::Memo* memo) {
    statusControl = memo;
    statusPanel = -1;
}

void VkSNMPRequest2Controls::SetStatusMemo(ui::StatusBar* bar, int panel) {
    statusControl = bar;
    statusPanel = panel;
}

void VkSNMPRequest2Controls::ShowStatus(const std::string& message) {
    if (statusControl == nullptr) return;
    ShowStatusText(StatusLine(message));
}

std::string VkSNMPRequest2Controls::StatusLine(const std::string& message) const {
    // Template 1 is used after a write (lastOperation 1), template 0 otherwise.
    return FillStatusLine(VkSNMPStatusTemplates.Text(lastOperation == 1 ? 1 : 0), request.vars.description, message,
                          StatusTimeNow());
}

void VkSNMPRequest2Controls::ShowStatusText(const std::string& line) {
    // A status control that is neither a memo nor a status bar shows nothing.
    if (auto* memo = dynamic_cast<ui::Memo*>(statusControl)) {
        memo->AddLine(line);
    } else if (auto* bar = dynamic_cast<ui::StatusBar*>(statusControl)) {
        if (statusPanel < 0)
            bar->SetSimpleText(line);
        else
            bar->SetPanelText(statusPanel, line);
    }
}

void VkSNMPRequest2Controls::ShowFailure(const std::string& message) {
    if (statusControl != nullptr)
        ShowStatus(message);
    else
        ui::MessageBox(message, ui::Application::ExeName(), ui::Buttons::Ok);
}

void VkSNMPRequest2Controls::ReportGetResult(VkSNMPError* result) {
    lastOperation = 0;
    ShowFailure(result->text);
}

void VkSNMPRequest2Controls::ReportSetResult(VkSNMPError* result) {
    lastOperation = 1;
    ShowFailure(result->text);
}

// Reported with errorCount -1. The handler is copied first, so it stays alive even if the call
// reassigns onError.
void VkSNMPRequest2Controls::ReportSuccess() {
    if (!request.onError) return;
    VkSNMPError success;
    success.code = VK_OK;
    success.text = MessageText(VK_OK);
    success.errorCount = -1;
    VkSNMPErrorCallback report = request.onError;
    report(success);
}

void VkSNMPRequest2Controls::RaiseDone(const VkSNMPDoneEvent& event, VkSNMPError* result) {
    if (!event) return;
    VkSNMPDoneEvent handler = event;  // the page may replace it or delete this object
    handler(this, result);
}

std::string VkSNMPRequest2Controls::MasterFilterText() {
    if (master == nullptr || masterFilter.empty()) return std::string();
    return master->SubstituteValues(masterFilter, true, "#");
}

VkSNMPResultCallback VkSNMPRequest2Controls::Completion(
    void (VkSNMPRequest2Controls::*handler)(VkSNMPError*)) {
    // Captured by value: after DropOutstanding or destruction this copy reads false and the answer
    // is ignored.
    std::shared_ptr<bool> alive = alive_;
    return [this, alive, handler](void*, VkSNMPError* result, VkSNMPVarList*) {
        if (!*alive) return;
        // Nothing thrown here may reach the SNMP engine that runs the answer.
        ui::CallHandler([this, handler, result] { (this->*handler)(result); });
    };
}

// ---- Get ------------------------------------------------------------------------

bool VkSNMPRequest2Controls::RowMatches(const std::string& condition) {
    // A null in an expression only skips the row and counts it as undecoded; any other
    // os::Exception goes on to the caller.
    try {
        return request.MatchesCondition(condition) && request.MatchesRowFilter();
    } catch (const os::Exception& error) {
        if (error.HelpContext() != VK_ERR_NULL_IN_EXPRESSION) throw;
        ++undecodedRows_;
        return false;
    }
}

void VkSNMPRequest2Controls::HandRow(const std::string& condition) {
    if (!RowMatches(condition)) return;
    AddRow();
    ++rowCount;
}

void VkSNMPRequest2Controls::ReadSync(bool& ok) {
    std::string condition = MasterFilterText();
    int64_t errorsBefore = request.errorCount;
    if (!IsTableKind()) {
        request.GetSync(ok, true);
        HandRow(condition);  // also after a failure: the controls show what is left
    } else {
        // first is true only on the first call, which restarts the walk. Each later call takes the
        // next row until GetSync returns false.
        for (bool first = true; request.GetSync(ok, first); first = false) HandRow(condition);
    }
    // A walk that ran to its end may leave ok false without any failure.
    lastReadOk = request.enabled && request.errorCount == errorsBefore && (ok || IsTableKind()) &&
                 request.missingCount == 0 && undecodedRows_ == 0;
    // lastReadOk is already final when AfterGet runs, and busy is cleared only after it.
    AfterGet();
    busy = false;
    // Undecoded rows turn the read into a failure even when every send succeeded. Success is
    // reported only with ok still true and no such rows.
    if (undecodedRows_ > 0) {
        ok = false;
        ShowFailure(UndecodedRowsText);
    } else if (ok) {
        ReportSuccess();
    }
}

// In the asynchronous case only the first step is sent here and ok is never changed, so Get
// returns true. The later steps are chained in OnGetResponse.
bool VkSNMPRequest2Controls::Get() {
    bool ok = true;
    lastOperation = 0;
    lastReadOk = false;
    BeforeGet();
    rowCount = 0;
    undecodedRows_ = 0;
    busy = true;
    if (!async) {
        WhileBusy(busy, [&] { ReadSync(ok); });
    } else if (request.enabled) {
        int32_t pending = request.pendingCount;
        WhileBusy(busy,
                  [&] { request.GetAsync(Completion(&VkSNMPRequest2Controls::OnGetResponse), this, true); });
        // Nothing went out (the request reported why): no answer will come.
        if (request.pendingCount == pending) busy = false;
    } else {
        // A disabled request sends nothing and Get returns true.
        busy = false;
    }
    return ok;
}

// A failed answer ends the read at once: AfterGet is not run and ReportSuccess is skipped.
void VkSNMPRequest2Controls::OnGetResponse(VkSNMPError* result) {
    if (result->code != VK_OK) {
        busy = false;
        lastOperation = 0;
        lastReadOk = false;
        RaiseDone(OnGetDone, result);
        return;
    }
    // For a scalar list the first answer is the only row. For a table each answer is a row until
    // one reports endOfTable, which carries no row and goes straight to FinishGet.
    bool lastRow = !IsTableKind() || result->endOfTable;
    if (!(IsTableKind() && result->endOfTable)) {
        // The local copy keeps the flag readable even if painting the row destroys this object.
        std::shared_ptr<bool> alive = alive_;
        try {
            HandRow(MasterFilterText());
        } catch (const os::Exception& error) {
            if (!*alive) return;
            busy = false;
            lastOperation = 0;
            lastReadOk = false;
            ShowFailure(error.Message());
            return;
        } catch (...) {
            if (*alive) busy = false;
            throw;  // shown by the window layer around this answer
        }
        if (!*alive) return;  // a page closed while the row was painted
        // Each row asks for the next walk step with first false. A disabled request ends the walk
        // here with the rows taken so far.
        if (!lastRow && request.enabled) {
            request.GetAsync(Completion(&VkSNMPRequest2Controls::OnGetResponse), this, false);
            return;
        }
    }
    FinishGet(result);
}

void VkSNMPRequest2Controls::FinishGet(VkSNMPError* result) {
    // Unlike the synchronous read, lastReadOk here does not look at errorCount.
    lastReadOk = request.missingCount == 0 && undecodedRows_ == 0;
    WhileBusy(busy, [this] { AfterGet(); });
    busy = false;
    lastOperation = 0;
    if (undecodedRows_ > 0) {
        // OnGetDone gets a copy of the result, so the caller's record stays unchanged.
        VkSNMPError failure = *result;
        failure.code = VK_ERR_NULL_IN_EXPRESSION;
        failure.text = UndecodedRowsText;
        RaiseDone(OnGetDone, &failure);
        return;
    }
    ReportSuccess();
    RaiseDone(OnGetDone, result);
}

// ---- Set ------------------------------------------------------------------------

void VkSNMPRequest2Controls::WriteSync(bool& ok, const std::string& selection,
                                       const std::vector<std::string>* values) {
    // readBack is always false here.
    request.SetSync(ok, false, selection, values);
    AfterSet();
    busy = false;
    if (ok) ReportSuccess();
    // A table list is re-read after the write when refreshAfterSet is set, whether or not the
    // write succeeded.
    if (IsTableKind() && refreshAfterSet) Get();
}

// Values are gathered from the controls before busy is set. In the asynchronous case ok stays
// true, as in Get.
bool VkSNMPRequest2Controls::Set(bool refreshAfterSet, bool collectFromControls, const std::string& selection,
                                 const std::vector<std::string>* values) {
    bool ok = true;
    lastOperation = 1;
    this->refreshAfterSet = refreshAfterSet;
    BeforeSet();
    if (collectFromControls) CollectValues();
    busy = true;
    if (!async) {
        WhileBusy(busy, [&] { WriteSync(ok, selection, values); });
    } else if (request.enabled) {
        int32_t pending = request.pendingCount;
        WhileBusy(busy, [&] {
            request.SetAsync(Completion(&VkSNMPRequest2Controls::OnSetResponse), this, false, selection,
                             values);
        });
        if (request.pendingCount == pending) busy = false;
    } else {
        busy = false;
    }
    return ok;
}

void VkSNMPRequest2Controls::OnSetResponse(VkSNMPError* result) {
    if (result->code != VK_OK) {
        busy = false;
        lastOperation = 1;
        RaiseDone(OnSetDone, result);
        return;
    }
    WhileBusy(busy, [this] { AfterSet(); });
    busy = false;
    lastOperation = 1;
    ReportSuccess();
    // Copied before the event, because its handler may delete this object; the refresh only runs
    // if it is still alive.
    std::shared_ptr<bool> alive = alive_;
    RaiseDone(OnSetDone, result);
    if (*alive && IsTableKind() && refreshAfterSet) Get();
}
