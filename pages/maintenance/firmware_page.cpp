/*
 * Runs the four uploads of the Firmware & SSL page. A click checks the chosen file and arms the
 * page's TFTP server for it, then starts the transfer chain with Get, and each later step is
 * started from the completion callback of the step before. Firmware and language packs go on to
 * the install command, a Reboot and a wait for the device to answer again; a certificate or key
 * ends after its install command. ChainRunning, Operation and notice_ carry one chain's state
 * across those callbacks, and every end of a chain passes through Finish, which disarms the
 * server, drops the notice and re-enables the uploads. The shared SslKeyRebootState is set to
 * waiting by a key install and cleared by a completed restart.
 */
#include "pages/maintenance/firmware_page.h"

#include <utility>

#include "pages/common/device_restart.h"
#include "pages/common/input_refusal.h"
#include "pages/common/page_controls.h"
#include "pages/common/status_sentences.h"
#include "pages/common/transfer_groups.h"
#include "pages/common/waiting_steps.h"
#include "pages/maintenance/firmware_page_vars.h"
#include "pages/maintenance/ssl_key_reboot_state.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

// Starts null; nothing in this file assigns it.
TFM_Firmware* FM_Firmware = nullptr;

const char* const FwCantPerformText = "Can't Perform Operation,Please try again!";
const char* const FwRebootReminderText = "Please reboot the device for update ssl key setting.";
const char* const FwNotBackText = "The device did not answer again after the restart.";
const char* const FwRestartWaitText = "Waiting for the device to restart and answer again.";
const char* const FwInstalledNotRestartedText =
    "The firmware was installed; the device was not restarted: restart it from System Settings.";
const char* const FwLanguageInstalledNotRestartedText =
    "The language pack was installed; the device was not restarted: restart it from System Settings.";

namespace {

// TFTP: one wait of 30 s for the device, 3 sends.
constexpr int kTftpTimeout = 3000;
constexpr int kTftpSends = 3;

// Positions in the hidden combos (the option lists' order).
constexpr int kGet = 0;
// kFirmwareUpdate, kCertificateUpdate and kKeyUpdate are the positions handed to Transfer.Upgrade;
// kGet is the one handed to Transfer.Start.
constexpr int kFirmwareUpdate = 0;
constexpr int kCertificateUpdate = 5;
constexpr int kKeyUpdate = 6;

constexpr char kPowerText[] = "Please DO NOT POWER OFF the device !";

// What differs between the four uploads.
struct UploadTexts {
    const char* empty;
    const char* badFormat;
    const char* missing;
    // When true, a wrong suffix refusal puts the focus back in the edit; only the firmware texts
    // leave it false.
    bool focusOnBadFormat;
    const char* loading;
    const char* updating;  // the notice during Firmwareupdate
    const char* success;
    // Empty for the certificate and the key, whose chain never shows a notice and never restarts
    // the device.
    const char* notRestarted;  // the device installed the file but did not restart
};

// Returns function-local statics, so the reference outlives the call. Any operation other than
// kFirmware, kLanguagePack and kCertificate, kNone included, gets the key texts.
const UploadTexts& TextsOf(int operation) {
    static const UploadTexts firmware{"Please put in the firmware file & path.",
                                      "Please put in valid firmware file & path.",
                                      "Please put in valid firmware file & path.",
                                      false,
                                      "Loading firmware file...",
                                      "Updating firmware file now...",
                                      "Update firmware success!",
                                      FwInstalledNotRestartedText};
    static const UploadTexts language{"Empty file is not accepted!",
                                      "File format error! Please try again.",
                                      "Please put in valid Language file & path.",
                                      true,
                                      "Loading language file...",
                                      "Updating Language Pack now...",
                                      "Update language file success!",
                                      FwLanguageInstalledNotRestartedText};
    static const UploadTexts certificate{"Empty file is not accepted!", "File format error! Please try again.",
                                         "Please put in valid pem file & path.", true, "Loading pem file...", "",
                                         "Update SSL success!", ""};
    static const UploadTexts key{"Empty file is not accepted!",
                                 "File format error! Please try again.",
                                 "Please put in valid pem file & path.",
                                 true,
                                 "Loading pem file...",
                                 "",
                                 "Update KEY success!Please reboot the device for update ssl key setting.",
                                 ""};
    switch (operation) {
    case TFM_Firmware::kFirmware: return firmware;
    case TFM_Firmware::kLanguagePack: return language;
    case TFM_Firmware::kCertificate: return certificate;
    default: return key;
    }
}

// Judges only the name part that FileChecked passes in: a firmware takes ".bin" or ".tfp", a
// language pack ".bin", and every other operation, the certificate and the key, ".pem".
bool RightSuffix(int operation, const std::string& name) {
    if (operation == TFM_Firmware::kFirmware) return HasSuffix(name, ".bin") || HasSuffix(name, ".tfp");
    if (operation == TFM_Firmware::kLanguagePack) return HasSuffix(name, ".bin");
    return HasSuffix(name, ".pem");
}

}  // namespace

// TftpServer is declared before Transfer in the class, so Transfer's reference is bound to a
// server that has already been constructed.
TFM_Firmware::TFM_Firmware(ui::Component* owner)
    : ui::Form(owner), TftpServer(this, kTftpTimeout, kTftpSends) {
    SetupPageForm(*this, "FM_Firmware", "Tools \\ Firmware & SSL", 452, 268);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnCloseQuery = [this](ui::Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// Drops any notice still shown while the other members are still alive.
TFM_Firmware::~TFM_Firmware() { notice_.reset(); }

void TFM_Firmware::BuildControls() {
    La_Firmware = NewLabel(this, "La_Firmware", "Update Firmware From Local Hard Drive", 12, 10);
    Label1 = NewLabel(this, "Label1", "Upload Firmware From File:", 24, 34);
    Ed_UpgFile = NewEdit(this, "Ed_UpgFile", "", 24, 52, 264);
    Bt_Browse = NewButton(this, "Bt_Browse", "Browse", 296, 50, 64);
    Bt_OK = NewButton(this, "Bt_OK", "Upload", 368, 50, 64);
    La_Language = NewLabel(this, "La_Language", "Language Pack Upgrade", 12, 84);
    Label2 = NewLabel(this, "Label2", "Upload Language From File:", 24, 108);
    Ed_UpLanguageFile = NewEdit(this, "Ed_UpLanguageFile", "", 24, 126, 264);
    Bt_Language = NewButton(this, "Bt_Language", "Browse", 296, 124, 64);
    Bt_Lpack = NewButton(this, "Bt_Lpack", "Upload", 368, 124, 64);
    La_Ssl = NewLabel(this, "La_Ssl", "Update SSL Certification From Local Hard Drive", 12, 158);
    Label3 = NewLabel(this, "Label3", "Upload Certificate From File :", 24, 182);
    EDT_Certificate = NewEdit(this, "EDT_Certificate", "", 196, 178, 96);
    Bt_CBrowse = NewButton(this, "Bt_CBrowse", "Browse", 296, 176, 64);
    Bt_CUpload = NewButton(this, "Bt_CUpload", "Upload", 368, 176, 64);
    Label4 = NewLabel(this, "Label4", "Upload Key From File : ", 24, 212);
    EDT_Key = NewEdit(this, "EDT_Key", "", 196, 208, 96);
    Bt_KBrowse = NewButton(this, "Bt_KBrowse", "Browse", 296, 206, 64);
    Bt_KUpload = NewButton(this, "Bt_KUpload", "Upload", 368, 206, 64);
    NewTransferControls(this, TransferPartsOf(*this));
    StatusBar = NewStatusBar(this, "StatusBar", 50);
    Bt_Browse->OnClick = [this](ui::Component* sender) { Bt_BrowseClick(sender); };
    Bt_Language->OnClick = [this](ui::Component* sender) { Bt_LanguageClick(sender); };
    Bt_CBrowse->OnClick = [this](ui::Component* sender) { Bt_CBrowseClick(sender); };
    Bt_KBrowse->OnClick = [this](ui::Component* sender) { Bt_KBrowseClick(sender); };
    Bt_OK->OnClick = [this](ui::Component* sender) { Bt_OKClick(sender); };
    Bt_Lpack->OnClick = [this](ui::Component* sender) { Bt_LpackClick(sender); };
    Bt_CUpload->OnClick = [this](ui::Component* sender) { Bt_CUploadClick(sender); };
    Bt_KUpload->OnClick = [this](ui::Component* sender) { Bt_KUploadClick(sender); };
}

void TFM_Firmware::FormCreate(ui::Component*) {
    TransferGroupSettings settings;
    settings.serverSeconds = 400;
    settings.transferSeconds = 150;
    settings.serverTable = VarsTftpServerFirmware;
    settings.status = StatusBar;
    try {
        // A failure to make the groups is shown in the status line and the set-up goes on. The
        // server check below then decides whether the uploads are enabled.
        MakeFileTransferGroups(Groups, TransferPartsOf(*this), settings, Transfer);
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    // The request layer's text for the taken Get.
    Transfer.commandTaken = [this](const std::string& answer) { StatusBar->ShowMessage(answer); };
    // If the server does not open, SetUploadsEnabled(true) and the reboot reminder are both
    // skipped.
    if (!TftpServer.Open()) return;
    SetUploadsEnabled(true);
    if (SslKeyRebootState == kSslKeyWaitsForReboot) ui::MessageBox(FwRebootReminderText, "Warning");
}

void TFM_Firmware::Browse(const char* filter, ui::Edit* edit) {
    std::string path;
    // The edit is written only when the dialog is confirmed; a cancel leaves the previous path in
    // place.
    if (ui::OpenFileDialog({"", filter, "", "", ""}, path)) edit->SetText(path);
}

void TFM_Firmware::Bt_BrowseClick(ui::Component*) {
    Browse("Firmware bin files (*.bin)|*.bin|All files (*.*)|*.*", Ed_UpgFile);
}

void TFM_Firmware::Bt_LanguageClick(ui::Component*) {
    Browse("Language bin files (*.bin)|*.bin|All files (*.*)|*.*", Ed_UpLanguageFile);
}

void TFM_Firmware::Bt_CBrowseClick(ui::Component*) {
    Browse("SSL files (*.pem)|*.pem|All files (*.*)|*.*", EDT_Certificate);
}

void TFM_Firmware::Bt_KBrowseClick(ui::Component*) { Browse("Key files (*.pem)|*.pem|All files (*.*)|*.*", EDT_Key); }

void TFM_Firmware::Bt_OKClick(ui::Component*) { Upload(kFirmware, Ed_UpgFile); }
void TFM_Firmware::Bt_LpackClick(ui::Component*) { Upload(kLanguagePack, Ed_UpLanguageFile); }
void TFM_Firmware::Bt_CUploadClick(ui::Component*) { Upload(kCertificate, EDT_Certificate); }
void TFM_Firmware::Bt_KUploadClick(ui::Component*) { Upload(kKey, EDT_Key); }

// The checks run in order and stop at the first refusal, whose result is returned. An empty path,
// or one ending in '/', gets the "empty" text. Example: "update.tfp" chosen for the language pack
// fails the suffix check and, because focusOnBadFormat is true, focuses the edit; for the firmware
// the same name passes and goes on to the file check. Only a path that passes every check reaches
// PrepareFor, which also receives Ed_TfpSrv.
bool TFM_Firmware::FileChecked(int operation, ui::Edit* edit) {
    const UploadTexts& texts = TextsOf(operation);
    const std::string path = edit->Text();
    if (path.empty() || path.back() == '/') return Refuse(texts.empty, "Warning", nullptr);
    if (!RightSuffix(operation, FileNameOf(path)))
        return Refuse(texts.badFormat, "Warning", texts.focusOnBadFormat ? edit : nullptr);
    if (!IsRegularFile(path)) return Refuse(texts.missing, "Warning", nullptr);
    return TftpServer.PrepareFor(path, Ed_TfpSrv);
}

void TFM_Firmware::Upload(int operation, ui::Edit* edit) {
    // A click while a chain runs, or on a page whose groups were not made, does nothing.
    if (ChainRunning || TftpServerRequest == nullptr) return;
    if (!FileChecked(operation, edit)) return;
    // The callbacks read Operation rather than the argument, so it must be stored before the chain
    // starts.
    Operation = operation;
    // Set before Start, so FormCloseQuery refuses to close the page from this point on.
    ChainRunning = true;
    SetUploadsEnabled(false);
    StatusBar->ShowMessage("");
    Transfer.Start(edit->Text(), VkTFTPDirection::DeviceFetches, kGet, [this](const std::string& failure) {
        // A non-empty failure text means the device's fetch did not end well: a box shows the
        // text, the status line shows the failure, and no install is attempted.
        if (!failure.empty()) return Fail(FwCantPerformText, "Warning", failure);
        if (Operation == kFirmware || Operation == kLanguagePack) ContinueFirmware();
        else ContinueCertificateOrKey();
    });
}

void TFM_Firmware::ContinueFirmware() {
    const UploadTexts& texts = TextsOf(Operation);
    // The load wait runs first. After it, notice_ owns the notice for the whole install; on a
    // refusal, InstallFailed reaches Finish, which removes it.
    RunWaitingDialog(kFwLoadSteps, {"", "", texts.loading});
    notice_ = std::make_unique<WaitNotice>(this, texts.updating, kPowerText);
    Transfer.Upgrade(kFirmwareUpdate, [this](const VkSNMPError& result) {
        if (result.code != 0) return InstallFailed(result.text);
        notice_.reset();
        RebootAfterUpdate();
    });
}

// The device took the file before the Reboot: a Reboot it did not carry out
// leaves the file installed and the device to be restarted, never a file to
// send again. During the count the status line says what the page waits
// for, not the Get's old "Ok": the Reboot's own answer is not known yet.
void TFM_Firmware::RebootAfterUpdate() {
    StatusBar->ShowMessage(FwRestartWaitText);
    RestartDevice(Transfer, kFwRestartSteps, [this](const CommandEnd& end) {
        using Outcome = CommandEnd::Outcome;
        // Only these two outcomes show a box. The device may be in any state, so the status line
        // gets the same text.
        if (end.outcome == Outcome::NotBack || end.outcome == Outcome::RestartNotKnown)
            return Fail(end.text, "ERROR", end.text);
        const char* installed = TextsOf(Operation).notRestarted;
        // The device kept the file but did not restart, so the message asks for a restart rather
        // than for the file to be sent again.
        if (end.outcome == Outcome::NotRestarted) return InstallFailed(installed);
        // Any other untaken end still means an installed file: the device's own text is appended
        // to the installed-not-restarted sentence.
        if (!end.Taken()) return InstallFailed(JoinSentences({installed, end.text}));
        // Only a firmware chain shows the version the device answered with.
        if (Operation == kFirmware) StatusBar->ShowMessage(end.version);
        // Any completed restart settles a key that was waiting for a reboot, so the next opening
        // shows no reminder.
        SslKeyRebootState = kSslKeyRebooted;
        // Finish comes before the box, so the uploads are enabled again and the page can be closed
        // while the box is shown.
        Finish();
        ui::MessageBox(TextsOf(Operation).success, "OK");
    });
}

void TFM_Firmware::ContinueCertificateOrKey() {
    // The certificate uses position 5 and the key position 6. Either way, the load wait starts
    // only after the device accepted the install.
    Transfer.Upgrade(Operation == kCertificate ? kCertificateUpdate : kKeyUpdate, [this](const VkSNMPError& result) {
        if (result.code != 0) return InstallFailed(result.text);
        RunWaitingDialog(kFwLoadSteps, {"", "", TextsOf(Operation).loading});
        if (Operation == kCertificate) {
            EDT_Certificate->SetText("");
            // KeyAllowed is set before Finish, so the SetUploadsEnabled(true) inside Finish
            // already enables the key row.
            KeyAllowed = true;
        } else {
            EDT_Key->SetText("");
            // A key is accepted once per certificate: after it, the key row stays disabled until
            // another certificate is installed, and the reboot reminder is armed.
            KeyAllowed = false;
            SslKeyRebootState = kSslKeyWaitsForReboot;
        }
        Finish();
        ui::MessageBox(TextsOf(Operation).success, "OK");
    });
}

// Only the upload buttons of the first three rows are switched; their edits and browse buttons
// stay enabled. The key row follows enabled && KeyAllowed. Example: at opening KeyAllowed is
// false, so SetUploadsEnabled(true) leaves the key edit, browse and upload buttons disabled.
void TFM_Firmware::SetUploadsEnabled(bool enabled) {
    for (ui::Control* control : {static_cast<ui::Control*>(Bt_OK), static_cast<ui::Control*>(Bt_Lpack),
                                 static_cast<ui::Control*>(Bt_CUpload)})
        control->SetEnabled(enabled);
    for (ui::Control* control : {static_cast<ui::Control*>(EDT_Key), static_cast<ui::Control*>(Bt_KBrowse),
                                 static_cast<ui::Control*>(Bt_KUpload)})
        control->SetEnabled(enabled && KeyAllowed);
}

// Every end of a chain, good or failed, passes through here, either directly or through
// InstallFailed.
void TFM_Firmware::Finish() {
    TftpServer.Disarm();
    notice_.reset();
    ChainRunning = false;
    SetUploadsEnabled(true);
}

void TFM_Firmware::Fail(const std::string& text, const std::string& caption, const std::string& status) {
    // The status line is set before the modal box appears.
    InstallFailed(status);
    ui::MessageBox(text, caption);
}

void TFM_Firmware::InstallFailed(const std::string& status) {
    Finish();
    StatusBar->ShowMessage(status);
}

// The page refuses to close only while a chain runs.
void TFM_Firmware::FormCloseQuery(ui::Component*, bool& canClose) { canClose = !ChainRunning; }

