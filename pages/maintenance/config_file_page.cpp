/*
 * Drives the restore and the save of the device's configuration file. A click checks the chosen
 * path, prepares the page's transfer and calls StartTransfer. The chain's completion callback then
 * either fails or runs the next step: ApplyRestore and then RebootAfterRestore for a restore,
 * FinishSave for a save. ChainRunning is set when a transfer starts and is cleared only in Succeed
 * or Fail, so while it is set further clicks do nothing and the page will not close. Fail also
 * disarms the TFTP server and discards the staged file.
 */
#include "pages/maintenance/config_file_page.h"

#include <utility>

#include "library/common/path.h"
#include "pages/common/device_restart.h"
#include "pages/common/page_controls.h"
#include "pages/common/transfer_groups.h"
#include "pages/common/waiting_steps.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

TFM_CfgFile* FM_CfgFile = nullptr;

const char* const CfgRestoreOkText = "The configuration file update successfully!";
const char* const CfgSaveOkText = "The configuration file saved successfully!";
const char* const CfgFailText = "Fail to save the configuration file!";
const char* const CfgNotBackText = "The device did not answer again after the restart.";
const char* const CfgAppliedNotRestartedText =
    "The configuration was applied; the device was not restarted: restart it from System Settings.";

namespace {

constexpr char kFilter[] = ".dcf document|*.dcf|All Files|*.*";
constexpr char kSuffix[] = ".dcf";
constexpr char kNoticeLine1[] = "Please wait...";
constexpr char kNoticeLine2[] = "The settings are saving now.";
// TFTP: one wait of 3 s for the device, 3 sends.
constexpr int kTftpTimeout = 300;
constexpr int kTftpSends = 3;

// Positions in the hidden combos (the option lists' order).
constexpr int kGet = 0;
constexpr int kPut = 1;
// The names cross over: the restore's apply step sends position 2 (kConfigSave), while the save's
// final step sends position 1 (kConfigSetting).
constexpr int kConfigSetting = 1;
constexpr int kConfigSave = 2;

}  // namespace

TFM_CfgFile::TFM_CfgFile(ui::Component* owner)
    : ui::Form(owner), TftpServer(this, kTftpTimeout, kTftpSends) {
    SetupPageForm(*this, "FM_CfgFile", "Tools \\ Configuration File", 424, 243);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnCloseQuery = [this](ui::Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// The notice is dropped in the destructor body, before any member or the form base is destroyed.
TFM_CfgFile::~TFM_CfgFile() { notice_.reset(); }

void TFM_CfgFile::BuildControls() {
    GroupBox1 = NewGroupBox(this, "GroupBox1", "Update Configuration File ", 12, 10, 400, 70);
    Label1 = NewLabel(GroupBox1, "Label1", "Update File", 14, 32);
    Ed_UpgFile = NewEdit(GroupBox1, "Ed_UpgFile", "", 84, 28, 168);
    Bt_Browse = NewButton(GroupBox1, "Bt_Browse", "Browse", 258, 26, 64);
    Bt_OK = NewButton(GroupBox1, "Bt_OK", "OK", 328, 26, 60);
    Label3 = NewLabel(this, "Label3", "Download Configuration File ", 14, 92);
    GroupBox2 = NewGroupBox(this, "GroupBox2", "Load Settings to Local Hard Drive", 12, 120, 400, 70);
    Label2 = NewLabel(GroupBox2, "Label2", "Save File", 14, 32);
    Ed_SaveFile = NewEdit(GroupBox2, "Ed_SaveFile", "", 84, 28, 168);
    Bt_SavBrw = NewButton(GroupBox2, "Bt_SavBrw", "Browse", 258, 26, 64);
    Bt_Upload = NewButton(GroupBox2, "Bt_Upload", "OK", 328, 26, 60);
    NewTransferControls(this, TransferPartsOf(*this));
    StatusBar = NewStatusBar(this, "StatusBar", 50);
    Bt_Browse->OnClick = [this](ui::Component* sender) { Bt_BrowseClick(sender); };
    Bt_OK->OnClick = [this](ui::Component* sender) { Bt_OKClick(sender); };
    Bt_SavBrw->OnClick = [this](ui::Component* sender) { Bt_SavBrwClick(sender); };
    Bt_Upload->OnClick = [this](ui::Component* sender) { Bt_UploadClick(sender); };
}

void TFM_CfgFile::FormCreate(ui::Component*) {
    TransferGroupSettings settings;
    settings.status = StatusBar;
    try {
        // If making the groups throws, only the message is shown; the save edit's setup and
        // TftpServer.Open below still run.
        MakeFileTransferGroups(Groups, TransferPartsOf(*this), settings, Transfer);
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    // The save path can only be set through the save dialog.
    Ed_SaveFile->SetReadOnly(true);
    Ed_SaveFile->SetBackgroundColor(ui::kColorButtonFace);
    TftpServer.Open();
}

void TFM_CfgFile::Bt_BrowseClick(ui::Component*) {
    std::string path;
    // Cancelling the dialog leaves both edits as they were.
    if (!ui::OpenFileDialog({"", kFilter, "", "", ""}, path)) return;
    Ed_SaveFile->SetText("");
    Ed_UpgFile->SetText(path);
}

void TFM_CfgFile::Bt_SavBrwClick(ui::Component*) {
    std::string path;
    if (!ui::SaveFileDialog({"", kFilter, "", "", kSuffix}, path)) return;
    Ed_SaveFile->SetText("");
    Ed_SaveFile->SetText(path);
}

void TFM_CfgFile::Bt_OKClick(ui::Component*) {
    // A click while a chain runs is ignored, and no box is shown.
    if (ChainRunning) return;
    const std::string path = Ed_UpgFile->Text();
    if (path.empty()) {
        ui::MessageBox("Empty file is not accepted.", "Warning");
        return;
    }
    // The path must name an existing regular file, and its file name must end in ".dcf".
    if (!IsRegularFile(path) || !HasSuffix(FileNameOf(path), kSuffix)) {
        ui::MessageBox("File format error! Please try again!", "Warning");
        return;
    }
    // If the transfer cannot be prepared for this path and the PC address edit, the click ends
    // here and ChainRunning stays false.
    if (!TftpServer.PrepareFor(path, Ed_TfpSrv)) return;
    StartTransfer(path, VkTFTPDirection::DeviceFetches, kGet, [this] { ApplyRestore(); });
}

void TFM_CfgFile::Bt_UploadClick(ui::Component*) {
    if (ChainRunning) return;
    const std::string chosen = Ed_SaveFile->Text();
    if (chosen.empty()) {
        ui::MessageBox("Empty file is not accepted.", "Warning");
        return;
    }
    if (!TftpServer.PrepareFor(chosen, Ed_TfpSrv)) return;
    std::string name = FileNameOf(chosen);
    // For example, "backup" becomes "backup.dcf", while "backup.dcf" is kept as it is.
    if (!HasSuffix(name, kSuffix)) name += kSuffix;
    // The file arrives beside the user's and replaces it only once the
    // device took every step: a failed save leaves an earlier file as it was.
    if (!Arriving.Begin(JoinPath(FolderOf(chosen), name))) return Fail(FileNotWritableText);
    StartTransfer(Arriving.Path(), VkTFTPDirection::DeviceSends, kPut, [this] { FinishSave(); });
}

void TFM_CfgFile::StartTransfer(const std::string& path, VkTFTPDirection direction, int commandPosition,
                                std::function<void()> afterTransfer) {
    // The flag is set before the notice and the transfer, so nothing can start a second chain
    // while this one sets up.
    ChainRunning = true;
    StatusBar->ShowMessage("");
    notice_ = std::make_unique<WaitNotice>(this, kNoticeLine1, kNoticeLine2);
    Transfer.Start(path, direction, commandPosition, [this, next = std::move(afterTransfer)](const std::string& failure) {
        // An empty failure text means the device took the command and the transfer ended well;
        // only then does the stored next step run.
        if (!failure.empty()) return Fail(failure);
        next();
    });
}

void TFM_CfgFile::ApplyRestore() {
    Transfer.Upgrade(kConfigSave, [this](const VkSNMPError& result) {
        // A nonzero code puts the device's text in the status line, but the box shows CfgFailText.
        if (result.code != 0) return Fail(result.text);
        notice_.reset();
        RunWaitingDialog(kCfgApplySteps, {"", "", "Updating config file..."});
        RebootAfterRestore();
    });
}

// The device took and applied the configuration: whatever becomes of the
// Reboot, the page says what the device holds. A device known silent after
// the apply wait gets no Reboot (it would only wait out its time-out).
void TFM_CfgFile::RebootAfterRestore() {
    // Each outcome ends the chain with a message. Taken shows success; NotBack shows
    // CfgNotBackText; RestartNotKnown shows the outcome's own text; any other outcome shows
    // CfgAppliedNotRestartedText. All failures pass deviceState, so the box repeats that reason.
    RestartDevice(Transfer, kCfgRestartSteps, [this](const CommandEnd& end) {
        using Outcome = CommandEnd::Outcome;
        if (end.Taken()) return Succeed(CfgRestoreOkText);
        if (end.outcome == Outcome::NotBack) return Fail(CfgNotBackText, true);
        if (end.outcome == Outcome::RestartNotKnown) return Fail(end.text, true);
        Fail(CfgAppliedNotRestartedText, true);
    });
}

void TFM_CfgFile::FinishSave() {
    Transfer.Upgrade(kConfigSetting, [this](const VkSNMPError& result) {
        if (result.code != 0) return Fail(result.text);
        // The staged file replaces the user's only after the device accepted the final command; if
        // Commit fails, Fail discards it.
        if (!Arriving.Commit()) return Fail(FileNotWritableText);
        Succeed(CfgSaveOkText);
    });
}

void TFM_CfgFile::Succeed(const std::string& text) {
    notice_.reset();
    ChainRunning = false;
    ui::MessageBox(text, "OK");
}

void TFM_CfgFile::Fail(const std::string& reason, bool deviceState) {
    // Cleanup comes first: disarm the server, discard any staged file, drop the notice, re-enable
    // the page and clear the flag. Only then is the reason shown.
    TftpServer.Disarm();
    Arriving.Discard();
    notice_.reset();
    SetEnabled(true);
    ChainRunning = false;
    StatusBar->ShowMessage(reason);
    // For example, a device text of "timeout" shows in the status line, while the box reads "Fail
    // to save the configuration file!" unless deviceState is set.
    ui::MessageBox(deviceState ? reason : CfgFailText, "ERROR");
}

// Closing is refused for as long as ChainRunning is set, that is, until Succeed or Fail.
void TFM_CfgFile::FormCloseQuery(ui::Component*, bool& canClose) { canClose = !ChainRunning; }

