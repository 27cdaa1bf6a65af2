#pragma once
// The View Log page ("Status \ View Log"): the device's log fetched as the
// file "LogFile.RD" into the PC's log folder and shown as a table of time,
// type and message; Clear empties the device's log.
//
// A fetch (at opening and on "Get Log") is the page's transfer chain
// (pages/common/transfer_chain.h): the PC's address on the device's
// network -> the page's TFTP server armed for the device's upload of that
// one file -> address and file name written (the send command as "nothing")
// -> the send command, then both ends joined: the device took the command
// and its upload ended. The upload arrives in a private folder beside the
// last file fetched (pages/common/staged_file.h) and replaces it only when
// both went well; the file is read then ("Get OK."). A failed or missing
// upload says "Get fail." with its reason, a refused or unanswered write or
// command says its own, and each leaves the file and the table as they
// were, also when the whole log arrived before the command's answer was
// lost.
// No PC address found says why after the page's text: the device does not
// answer, its LAN address was not read, or no address of this PC is on its
// network (address and mask named).
// The page cannot be closed while a fetch runs; every way out of a fetch
// (no address, a write not sent, refused or unanswered, a failed upload)
// ends it with both buttons usable.

#include <string>
#include <vector>

#include "library/snmp_binding/request_to_edits.h"
#include "pages/common/device_transfer.h"
#include "pages/common/page_groups.h"
#include "pages/common/staged_file.h"
#include "pages/common/transfer_chain.h"
#include "platform/ui/form.h"

namespace ui {
class Button;
class ComboBox;
class Edit;
class GroupBox;
class ListView;
class StatusBar;
}  // namespace ui

class TLogForm : public ui::Form {
public:
    explicit TLogForm(ui::Component* owner);

    ui::GroupBox* GroupBox1;  // "View Log"
    ui::ListView* ViewListView;
    ui::Button* Clear_Btn;
    ui::Button* GetBtn;
    ui::Button* CloseBtn;
    ui::Button* SetBtn;  // hidden: opens the Log Settings page
    ui::Edit* ServerEdit;    // hidden: the PC address written to the device
    ui::Edit* FileNameEdit;  // hidden: the file name written to the device
    ui::ComboBox* GetCoBox;  // hidden: the send command by position
    ui::ComboBox* Bt_Clear;  // hidden: the clear command by position
    ui::StatusBar* StatusBar1;
    // The lines of the last file read.
    std::vector<std::string> LBLog;

    PageGroups Groups{this};
    VkSNMPRequest2Edits* TransferRequest = nullptr;
    VkSNMPRequest2Edits* GetLogRequest = nullptr;
    VkSNMPRequest2Edits* ClearLogRequest = nullptr;
    DeviceTransfer TftpServer;
    TransferChain Transfer{TftpServer};
    // The fetch's log, beside LogFilePath until the fetch went well.
    StagedFile Arriving;
    std::string TftpRoot;
    // No fetch is outstanding: the page can be closed.
    bool GetFinished = true;

    void FormCreate(ui::Component* sender);
    void FormResize();
    void FormCloseQuery(ui::Component* sender, bool& canClose);
    void GetBtnClick(ui::Component* sender);
    void Clear_BtnClick(ui::Component* sender);
    void CloseBtnClick(ui::Component* sender);
    void SetBtnClick(ui::Component* sender);
    // Reads the file into LBLog (kept when there is no file) and shows LBLog
    // in the table; false when there was no file or it could not be read.
    bool LoadLogFile(const std::string& path);

private:
    void BuildControls();
    void FetchEnded(const std::string& failure);
    void FinishFetch(const std::string& status);
    std::string NoPcAddressMessage() const;

    // The device took the send command of the fetch under way.
    bool commandTaken_ = false;
};

extern TLogForm* LogForm;
// Where the fetched log is kept: the log folder and "LogFile.RD".
extern std::string LogFilePath;

extern const char* const LogFileName;        // "LogFile.RD"
extern const char* const NoPcAddressLogText;  // "Get PC's IP Address fail!", then the cause
extern const char* const LogGetOkText;        // "Get OK."
extern const char* const LogGetFailText;      // "Get fail."
