#include "pages/maintenance/view_log_page.h"

#include <fstream>
#include <sstream>

#include "library/common/path.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/maintenance/log_settings_page.h"
#include "pages/maintenance/view_log_page_rules.h"
#include "pages/maintenance/view_log_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "shell/log_folder.h"
#include "shell/main_form.h"
#include "shell/open_page.h"

TLogForm* LogForm = nullptr;
std::string LogFilePath;

const char* const LogFileName = "LogFile.RD";
const char* const NoPcAddressLogText = "Get PC's IP Address fail!";
const char* const LogGetOkText = "Get OK.";
const char* const LogGetFailText = "Get fail.";

namespace {

constexpr int32_t kTimeout = Seconds(10);
// TFTP: one wait of 50 s for the device, 3 sends.
constexpr int kTftpTimeout = 5000;
constexpr int kTftpSends = 3;
constexpr int kCommandPosition = 1;  // "get" / "clear"
constexpr int kWidth = 478;
constexpr int kHeight = 360;
constexpr int kButtonTop = 300;
constexpr int kButtonWidth = 90;

// The fetch ends so when the log cannot be received in the log folder.
std::string NotWritableFetchText() { return std::string(LogGetFailText) + " " + FileNotWritableText; }

}  // namespace

TLogForm::TLogForm(ui::Component* owner) : ui::Form(owner), TftpServer(this, kTftpTimeout, kTftpSends) {
    SetupPageForm(*this, "LogForm", "Status \\ View Log", kWidth, kHeight);
    BuildControls();
    FormResize();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnCloseQuery = [this](ui::Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TLogForm::BuildControls() {
    GroupBox1 = NewGroupBox(this, "GroupBox1", "View Log", 10, 8, kWidth - 20, 280);
    ViewListView = NewListView(GroupBox1, "ViewListView", 10, 20, kWidth - 40, 250);
    for (const char* column : {"Time", "Type", "Message"}) ViewListView->AddColumn(column, ui::kColumnFitCaption);
    Clear_Btn = NewButton(this, "Clear_Btn", "Clear", 0, kButtonTop, kButtonWidth);
    GetBtn = NewButton(this, "GetBtn", "Get Log", 0, kButtonTop, kButtonWidth);
    CloseBtn = NewButton(this, "CloseBtn", "Close", 0, kButtonTop, kButtonWidth);
    SetBtn = NewButton(this, "SetBtn", "Log Settings", 0, kButtonTop, kButtonWidth);
    SetBtn->SetVisible(false);
    ServerEdit = NewHiddenEdit(this, "ServerEdit");
    FileNameEdit = NewHiddenEdit(this, "FileNameEdit");
    GetCoBox = NewHiddenComboBox(this, "GetCoBox", OptSystemLogGetLog);
    Bt_Clear = NewHiddenComboBox(this, "Bt_Clear", OptSystemLogClearLocalLog);
    StatusBar1 = NewStatusBar(this, "StatusBar1", kWidth);
    Clear_Btn->OnClick = [this](ui::Component* sender) { Clear_BtnClick(sender); };
    GetBtn->OnClick = [this](ui::Component* sender) { GetBtnClick(sender); };
    CloseBtn->OnClick = [this](ui::Component* sender) { CloseBtnClick(sender); };
    SetBtn->OnClick = [this](ui::Component* sender) { SetBtnClick(sender); };
}

// The buttons stand at fixed shares of the page's width.
void TLogForm::FormResize() {
    const int width = ClientWidth();
    GetBtn->SetLeft(width * 252 / kWidth);
    CloseBtn->SetLeft(width * 368 / kWidth);
    SetBtn->SetLeft(width * 142 / kWidth);
    Clear_Btn->SetLeft(SetBtn->Left());
}

void TLogForm::FormCreate(ui::Component*) {
    try {
        Groups.Make(TransferRequest, {"log transfer", VarsViewLogTransfer, SVT_SV, 0, kTimeout});
        TransferRequest->BindEdits(LogTransferRow::ServerAddress, "%s", ServerEdit);
        TransferRequest->BindEdits(LogTransferRow::FileName, "%s", FileNameEdit);
        Groups.Make(GetLogRequest, {"log send command", VarsViewLogGet, SVT_SV, 0, kTimeout, true});
        GetLogRequest->BindComboBox(SingleRow::Value, GetCoBox);
        Groups.Make(ClearLogRequest, {"log clear command", VarsViewLogClear, SVT_SV, 0, kTimeout});
        ClearLogRequest->BindComboBox(SingleRow::Value, Bt_Clear);
        for (VkSNMPRequest2Edits* group : {TransferRequest, GetLogRequest, ClearLogRequest})
            group->SetStatusMemo(StatusBar1, 0);
        // The log is one file the device sends: no upgrade command follows.
        Transfer.Use({TransferRequest, FileNameEdit, GetLogRequest, GetCoBox, nullptr, nullptr});
        Transfer.commandTaken = [this](const std::string&) { commandTaken_ = true; };
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
    }
    TftpRoot = ::MainForm != nullptr ? ::MainForm->LogDir : LogFolderPath();
    LogFilePath = JoinPath(TftpRoot, LogFileName);
    if (!TftpServer.Open()) return;
    StatusBar1->ShowMessage("Refresh...");
    GetBtnClick(this);
}

void TLogForm::GetBtnClick(ui::Component*) {
    if (!GetFinished || TransferRequest == nullptr) return;
    EnableControls({GetBtn, Clear_Btn}, false);
    StatusBar1->ShowMessage("Refresh...!");
    FileNameEdit->SetText(LogFileName);
    ServerEdit->SetText("");
    std::string pcAddress;
    if (!DeviceTransfer::FindPcAddress(pcAddress)) {
        const std::string text = NoPcAddressMessage();
        FinishFetch(text);
        ui::ShowMessage(text);
        return;
    }
    ServerEdit->SetText(pcAddress);
    // A device known silent is not asked: the fetch ends at once.
    if (DeviceKnownSilent()) return FinishFetch(DeviceSilenceText("the command was not sent."));
    // The last log fetched stays until the new one has arrived whole and the
    // device's answer says it took the command: a failed fetch leaves it.
    if (!Arriving.Begin(LogFilePath)) return FinishFetch(NotWritableFetchText());
    GetFinished = false;
    commandTaken_ = false;
    Transfer.Start(Arriving.Path(), VkTFTPDirection::DeviceSends, kCommandPosition,
                   [this](const std::string& failure) { FetchEnded(failure); });
}

// The page's text, followed by why the address was not found.
std::string TLogForm::NoPcAddressMessage() const {
    const DeviceAddresses device = TransferHooks().deviceAddresses ? TransferHooks().deviceAddresses() : DeviceAddresses{};
    return std::string(NoPcAddressLogText) + " " +
           NoPcAddressCause(DeviceKnownSilent(), device.lanAddress, device.subnetMask);
}

// The end of the chain: the file replaces the last one and is read once the
// device took the command and its upload ended well; an upload that failed
// after the command was taken is a failed get, a write or command that
// failed says its own reason.
void TLogForm::FetchEnded(const std::string& failure) {
    if (!failure.empty()) return FinishFetch(commandTaken_ ? std::string(LogGetFailText) + " " + failure : failure);
    if (!Arriving.Commit()) return FinishFetch(NotWritableFetchText());
    FinishFetch(LoadLogFile(LogFilePath) ? LogGetOkText : LogGetFailText);
}

// Every way out of a fetch: what arrived of a failed one goes.
void TLogForm::FinishFetch(const std::string& status) {
    Transfer.Drop();
    TftpServer.Disarm();
    Arriving.Discard();
    StatusBar1->ShowMessage(status);
    GetFinished = true;
    EnableControls({GetBtn, Clear_Btn}, true);
}

bool TLogForm::LoadLogFile(const std::string& path) {
    bool loaded = false;
    if (IsRegularFile(path)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        loaded = !in.bad();
        LBLog = loaded ? SplitLogLines(content.str()) : std::vector<std::string>();
    }
    ViewListView->ClearItems();
    for (const LogRow& row : ParseLogLines(LBLog)) {
        ui::ListItem* item = ViewListView->AddItem();
        item->SetCaption(row.time);
        item->AddSubItem(row.type);
        item->AddSubItem(row.message);
    }
    SetBtn->SetEnabled(true);
    return loaded;
}

// The table empties only once the device took the clear command.
void TLogForm::Clear_BtnClick(ui::Component*) {
    if (ClearLogRequest == nullptr) return;
    WriteAction clear(Groups, "Clear");
    Bt_Clear->SetItemIndex(kCommandPosition);
    if (clear.Command(*ClearLogRequest)) return ViewListView->ClearItems();
    clear.ShowEnd(*StatusBar1, "", "");
}

void TLogForm::CloseBtnClick(ui::Component*) { Close(); }

void TLogForm::SetBtnClick(ui::Component*) { OpenPage(LogSetForm); }

void TLogForm::FormCloseQuery(ui::Component*, bool& canClose) { canClose = GetFinished; }

