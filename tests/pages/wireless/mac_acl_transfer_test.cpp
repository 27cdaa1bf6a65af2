// The Wireless MAC ACL page's list file against the simulated access point,
// with real TFTP between the page's server and the device: the list saved
// and sent back byte for byte, the names the device is given, and every
// failure (refused or unanswered command, failed transfer) ending with its
// message, the device's list left as it was and no file left behind.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "library/tftp/tftp_server.h"
#include "pages/common/device_transfer.h"
#include "pages/wireless/mac_acl_page.h"
#include "platform/os/udp_socket.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "tests/pages/file_page_test_support.h"
#include "tests/pages/wireless/wireless_test_pdus.h"

namespace {

using filepagetest::ReadFile;
using filepagetest::WriteFile;
using pagetest::OpenedPage;
using ui::Answer;
using Pdus = std::vector<std::string>;

constexpr char kTftpCommand[] = "E.4.3.2.4.0";
constexpr char kUpgradeCommand[] = "E.4.3.2.5.0";
std::string Row(int row) { return "E.2.1.3.3.2.3.3.1.2." + std::to_string(row); }
std::string Numbered(int n) {
    char mac[16];
    snprintf(mac, sizeof mac, "0200%08X", n);
    return mac;
}
// What the device sends for the standard list.
const char kStandardFile[] = "00A0C5112233\n00A0C5445566\n";

std::string ServerSet(const std::string& name) {
    return "tftpServerIPAddress=127.0.0.1 tftpRemoteFileName=" + name;
}

class MacAclTransferTest : public filepagetest::FilePageTest {
protected:
    void Upload(TFM_FilterMACACL& page, const std::string& path) {
        page.Ed_UpgFile->SetText(path);
        Control("clearlog");
        page.Btn_Upload->Click();
        ASSERT_TRUE(Settle(page));
    }
    void Download(TFM_FilterMACACL& page, const std::string& path) {
        Dialogs().ExpectFile(path);
        Control("clearlog");
        page.Btn_Download->Click();
        ASSERT_TRUE(Settle(page));
    }
    Pdus Sets() { return wirelesstest::Named(Logged("SET")); }
    std::string DeviceList() {
        std::string list;
        for (int row = 1; row <= 4; ++row) list += Value(Row(row)) + " ";
        return list;
    }
};

TEST_F(MacAclTransferTest, TheListGoesToAFileAndComesBackWhole) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    ASSERT_TRUE(page->TftpServer.Transfer().Listening());
    page->Ed_UpgFile->SetText("left from before");

    // Saved under the chosen name with ".acl" added, over the user's earlier
    // list of that name once every step went well.
    WriteFile(files.File("list.txt.acl"), "0011223344AA\n# an earlier list\n");
    Dialogs().ExpectBox(ui::ReplaceQuestionCaption, ui::ReplaceQuestion("list.txt.acl"), Answer::Yes);
    Dialogs().ExpectBox("OK", AclSaveOkText, Answer::Ok);
    Download(*page, files.File("list.txt"));
    EXPECT_EQ(Dialogs().FileRequests().back().defaultSuffix, ".acl") << "the dialog asks about the file written";
    EXPECT_EQ(Sets(), (Pdus{ServerSet("list.txt.acl"), "tftpcommand=5", "tftpUpgradeSettingCommand=9"}));
    EXPECT_EQ(ReadFile(files.File("list.txt.acl")), kStandardFile);
    EXPECT_EQ(files.Entries(), Pdus{"list.txt.acl"});
    EXPECT_EQ(page->Ed_UpgFile->Text(), "");
    EXPECT_EQ(DeviceList(), "00A0C5112233 000000000000 00A0C5445566 000000000000 ")
        << "the getacl after a download changes nothing";

    // Sent back edited: the device fetches the same bytes, then takes them.
    const std::string edited = "0011223344AA\n00A0C5445566\n0011223344BB\n";
    WriteFile(files.File("office.ACL"), edited);
    Dialogs().ExpectBox("OK", AclUpdateOkText, Answer::Ok);
    Upload(*page, files.File("office.ACL"));
    EXPECT_EQ(Sets(), (Pdus{ServerSet("office.ACL"), "tftpcommand=2", "tftpUpgradeSettingCommand=9"}));
    EXPECT_EQ(Fetched("office.ACL"), edited);
    EXPECT_EQ(DeviceList(), "0011223344AA 00A0C5445566 0011223344BB 000000000000 ");
    EXPECT_EQ(page->ListedMacs(), (Pdus{"0011223344AA", "00A0C5445566", "0011223344BB"}));
    EXPECT_EQ(page->Ed_UpgFile->Text(), files.File("office.ACL"));
    EXPECT_TRUE(page->Btn_Upload->Enabled());
}

// A failure at any step ends the chain with the failure box and the reason
// in the status line; the device is not told to take a list it did not
// fetch whole, and a download leaves no file. A file the user already has
// under the chosen name (the save dialog asked before overwriting it) stays
// as it was, byte for byte: the list arrives beside it and replaces it only
// once whole and taken back by the device (getacl), so also when the whole
// list arrived and getacl then failed.
struct FailureCase {
    const char* label;
    bool upload;
    std::vector<std::string> setup;  // control commands before the click
    size_t setsSent;                 // how many of the chain's SETs went out
    const char* says = nullptr;      // the status line (null: not judged beyond saying something)
    bool usersFile = false;          // a download over a file the user already has
    // How the device's transfer ended, the start of its report ("state=failed",
    // "state=done operation=put"); null: none started (judged for usersFile).
    const char* transfer = nullptr;
    bool lost = false;               // the last SET and its retry reached the device unanswered
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

// The status line after a failed download: nothing of the page's settings
// was written, then why the chain ended.
constexpr char kRefusedText[] = "Nothing was written. (SNMP) Cannot perform operation, General Error!";
constexpr char kUnansweredText[] = "Nothing was written. (SNMPClass) SNMP request timed out!";
constexpr char kStoppedText[] = "Nothing was written. (VkTFTP) Timeout!";
constexpr char kNotStartedText[] = "Nothing was written. The device did not start the file transfer.";
constexpr char kGetAclRefusedText[] =
    "Nothing was written. (SNMP) Cannot perform operation, General Error! (getacl command)";
constexpr char kGetAclUnansweredText[] = "Nothing was written. (SNMPClass) SNMP request timed out! (getacl command)";
// The device's reports of its transfer.
constexpr char kTransferFailed[] = "state=failed";
constexpr char kWholeListSent[] = "state=done operation=put";

class MacAclTransferFailureTest : public MacAclTransferTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MacAclTransferFailureTest, EndsWithTheFailureAndLeavesTheListAsItWas) {
    ASSERT_TRUE(Started());
    const FailureCase& c = GetParam();
    // Lists of more than one block, so that a stalled transfer stops before
    // its end.
    std::string file;
    for (int n = 1; n <= 60; ++n) file += Numbered(n) + "\n";
    WriteFile(files.File("new.acl"), file);
    if (!c.upload)
        for (int row = 5; row <= 64; ++row) SetValue(Row(row), Numbered(row));
    const std::string usersFile = std::string("0011223344AA\r\n# the user's own list\n") + '\0' + "\xff";
    if (c.usersFile) WriteFile(files.File("out.acl"), usersFile);
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    const std::string before = DeviceList();
    const std::string transferBefore = DeviceTransfer();
    ShortenAnswerWaits({page->TftpServerRequest, page->TftpCommandRequest, page->UpgradeCommandRequest});
    for (const std::string& command : c.setup) Arrange(command);
    if (c.usersFile) Dialogs().ExpectBox(ui::ReplaceQuestionCaption, ui::ReplaceQuestion("out.acl"), Answer::Yes);
    Dialogs().ExpectBox("ERROR", AclFailText, Answer::Ok);
    if (c.upload) Upload(*page, files.File("new.acl"));
    else Download(*page, files.File("out.acl"));
    Pdus expected = c.upload ? Pdus{ServerSet("new.acl"), "tftpcommand=2", "tftpUpgradeSettingCommand=9"}
                             : Pdus{ServerSet("out.acl"), "tftpcommand=5", "tftpUpgradeSettingCommand=9"};
    expected.resize(c.setsSent);
    if (c.lost) expected.push_back(expected.back());
    EXPECT_EQ(Sets(), expected);
    EXPECT_NE(page->StatusBar1->PanelText(0), "");
    if (c.says != nullptr) {
        EXPECT_EQ(page->StatusBar1->PanelText(0), c.says);
    }
    const std::string transfer = DeviceTransfer();
    if (c.transfer != nullptr) {
        EXPECT_NE(transfer, transferBefore);
        EXPECT_EQ(transfer.rfind(c.transfer, 0), 0u) << transfer;
    } else if (c.usersFile) {
        EXPECT_EQ(transfer, transferBefore) << "no transfer started";
    }
    EXPECT_FALSE(page->TftpServer.Transfer().Busy());
    EXPECT_TRUE(page->Btn_Upload->Enabled());
    EXPECT_TRUE(page->Btn_Download->Enabled());
    bool canClose = false;
    page->FormCloseQuery(nullptr, canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(DeviceList(), before);
    if (c.usersFile) {
        EXPECT_EQ(ReadFile(files.File("out.acl")), usersFile);
        EXPECT_EQ(files.Entries(), (Pdus{"new.acl", "out.acl"})) << "no partial file beside it";
    } else {
        EXPECT_EQ(files.Entries(), Pdus{"new.acl"}) << "no partial file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MacAclTransferFailureTest,
    ::testing::Values(
        FailureCase{"UploadGetRefused", true, {"error " + pagetest::DeviceOid(kTftpCommand) + " genErr"}, 2},
        // The address write passes; Get and its retry are not answered.
        FailureCase{"UploadGetUnanswered", true, {"drop 2 after 1"}, 1},
        FailureCase{"UploadFetchStalls", true, {"tftpfault stall"}, 2},
        FailureCase{"UploadFetchOfAnotherName", true, {"tftpfault wrongname"}, 2},
        FailureCase{"UploadGetAclRefused", true, {"error " + pagetest::DeviceOid(kUpgradeCommand) + " genErr"}, 3},
        FailureCase{"DownloadPutAclRefused", false, {"error " + pagetest::DeviceOid(kTftpCommand) + " genErr"}, 2},
        FailureCase{"DownloadStalls", false, {"tftpfault stall"}, 2},
        FailureCase{"DownloadOverTheUsersFilePutAclRefused", false,
                    {"error " + pagetest::DeviceOid(kTftpCommand) + " genErr"}, 2, kRefusedText, true},
        // The address write passes; putacl and its retry are not answered.
        FailureCase{"DownloadOverTheUsersFilePutAclUnanswered", false, {"drop 2 after 1"}, 1, kUnansweredText,
                    true},
        FailureCase{"DownloadOverTheUsersFileStalls", false, {"tftpfault stall"}, 2, kStoppedText, true,
                    kTransferFailed},
        FailureCase{"DownloadOverTheUsersFileUnderAnotherName", false, {"tftpfault wrongname"}, 2, kNotStartedText,
                    true, kTransferFailed},
        // The whole list arrived (the device's upload ended well, and only
        // then is getacl given); then getacl fails.
        FailureCase{"DownloadOverTheUsersFileGetAclRefused", false,
                    {"error " + pagetest::DeviceOid(kUpgradeCommand) + " genErr"}, 3, kGetAclRefusedText, true,
                    kWholeListSent},
        FailureCase{"DownloadOverTheUsersFileGetAclUnanswered", false,
                    {"lose " + pagetest::DeviceOid(kUpgradeCommand) + " 2"}, 3, kGetAclUnansweredText, true,
                    kWholeListSent, true},
        // The device took getacl, but its answer (and its retry's) never came.
        FailureCase{"DownloadOverTheUsersFileGetAclAnswerLost", false,
                    {"loseanswer " + pagetest::DeviceOid(kUpgradeCommand) + " 1"}, 3, kGetAclUnansweredText, true,
                    kWholeListSent, true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// The device saved the list, then refused to take it back in (getacl): the
// download fails with the box, the status line names the refused command,
// nothing follows it and no success is said.
TEST_F(MacAclTransferTest, ARefusedGetAclEndsTheDownloadNamed) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    Control("error " + pagetest::DeviceOid(kUpgradeCommand) + " genErr");
    Dialogs().ExpectBox("ERROR", AclFailText, Answer::Ok);
    Download(*page, files.File("out.acl"));
    EXPECT_EQ(Sets(), (Pdus{ServerSet("out.acl"), "tftpcommand=5", "tftpUpgradeSettingCommand=9"}));
    const std::string status = page->StatusBar1->PanelText(0);
    EXPECT_NE(status.find("General Error"), std::string::npos) << status;
    EXPECT_NE(status.find("(getacl command)"), std::string::npos) << status;
    EXPECT_EQ(status.find("success"), std::string::npos) << status;
    EXPECT_EQ(page->Groups.ActionFailure(), status) << "the refusal counts as the press's failure";
    EXPECT_TRUE(page->Btn_Download->Enabled());
}

// A chosen folder the list cannot arrive in (here, one that is not there)
// ends the download before anything is sent, with the failure box and the
// reason; the page is usable again.
TEST_F(MacAclTransferTest, ADownloadWhoseFolderCannotTakeTheFileSendsNothing) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    const std::string transferBefore = DeviceTransfer();
    Dialogs().ExpectBox("ERROR", AclFailText, Answer::Ok);
    Download(*page, files.File("gone") + "/out.acl");
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(page->StatusBar1->PanelText(0), std::string("Nothing was written. ") + FileNotWritableText);
    EXPECT_EQ(DeviceTransfer(), transferBefore);
    EXPECT_FALSE(page->TftpServer.Transfer().Busy());
    EXPECT_FALSE(page->ChainRunning);
    EXPECT_TRUE(page->Btn_Download->Enabled());
    EXPECT_TRUE(files.Entries().empty());
}

TEST_F(MacAclTransferTest, ChecksRefuseBeforeAnythingIsSent) {
    ASSERT_TRUE(Started());
    WriteFile(files.File("notes.txt"), "x");
    WriteFile(files.File("list.acl.txt"), "x");
    ASSERT_EQ(::mkdir(files.File("folder.acl").c_str(), 0755), 0);
    WriteFile(files.File("folder.acl") + "/plain", "x");
    struct Case {
        std::string path;
        const char* text;
    };
    const Case cases[] = {
        {"", "Empty file is not accepted."},
        {files.File("missing.acl"), "File format error! Please try again!"},
        {files.File("notes.txt"), "File format error! Please try again!"},
        {files.File("list.acl.txt"), "File format error! Please try again!"},
        {files.File("folder.acl"), "File format error! Please try again!"},
        {files.File("folder.acl") + "/plain", "File format error! Please try again!"},
    };
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    Control("clearlog");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        page->Ed_UpgFile->SetText(c.path);
        Dialogs().ExpectBox("Warning", c.text, Answer::Ok);
        page->Btn_Upload->Click();
    }
    Dialogs().ExpectFile("");  // cancelled
    page->Btn_Download->Click();
    Dialogs().ExpectFile("bare.acl");
    Dialogs().ExpectBox("Warning", "The file path is error.", Answer::Ok);
    page->Btn_Download->Click();
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_FALSE(page->ChainRunning);
    EXPECT_EQ(Dialogs().FileRequests().at(0).filter, "*.acl|*.acl|all files|*.*");
}

TEST_F(MacAclTransferTest, NoPcAddressIsSaidAndNothingIsSent) {
    ASSERT_TRUE(Started());
    TransferHooks().pcAddress = [](std::string&) { return false; };
    WriteFile(files.File("good.acl"), "0011223344AA\n");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    Control("clearlog");
    page->Ed_UpgFile->SetText(files.File("good.acl"));
    Dialogs().ExpectBox("Warning", NoPcAddressText, Answer::Ok);
    page->Btn_Upload->Click();
    Dialogs().ExpectFile(files.File("out.acl"));
    Dialogs().ExpectBox("Warning", NoPcAddressText, Answer::Ok);
    page->Btn_Download->Click();
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(MacAclTransferTest, APortHeldElsewhereEndsTheModuleWithTheInitError) {
    ASSERT_TRUE(Started());
    os::UdpSocket holder;
    ASSERT_NE(HoldTheServersPort(holder), 0);
    Dialogs().ExpectBox(App().Title(), std::string(TftpInitErrorText) + VkTFTPStatusText(TFTP_ERR_SOCKET) +
                                            " (port " + std::to_string(tftpPort) + ": Address already in use)",
                        Answer::Ok);
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    EXPECT_TRUE(moduleEnded);
    EXPECT_FALSE(page->TftpServer.Transfer().Listening());
    ASSERT_TRUE(Settle(*page));
}

}  // namespace
