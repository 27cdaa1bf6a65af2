// The View Log page against the simulated access point: the device's log
// fetched over the page's TFTP server (the file byte for byte, the table
// rows), read only after the upload ended well; every failed fetch (upload
// refused, command unanswered, write not sent, no PC address) says so and
// leaves the page closable with Get Log usable; Clear empties the device's
// log and the table.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pages/common/device_transfer.h"
#include "pages/maintenance/log_settings_page.h"
#include "pages/maintenance/view_log_page.h"
#include "platform/ui/button.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "tests/pages/file_page_test_support.h"
#include "tests/pages/menu_visit.h"

namespace {

using filepagetest::ReadFile;
using filepagetest::WriteFile;
using pagetest::DeviceOid;
using pagetest::OpenedPage;

const std::vector<std::string> kInitialLog = {
    "Jan 01 00:00:05 | kernel [System] Device started",
    "Jan 01 00:00:09 | hostapd [Wireless] Radio 2.4GHz up on channel 6",
    "Jan 01 00:01:12 | httpd [Notice] Administrator logged in",
};

std::string TransferSet(const std::string& address) {
    return DeviceOid("E.5.4.4.0") + "=ipaddress:" + address + " " + DeviceOid("E.5.4.5.0") +
           "=string:LogFile.RD " + DeviceOid("E.5.4.6.0") + "=integer:0";
}
const std::string kGetSet = DeviceOid("E.5.4.6.0") + "=integer:1";

class ViewLogPageTest : public filepagetest::FilePageTest {
protected:
    // The device waits a second (scaled) for each answer of the page's
    // server: the page may be busy showing itself when the upload starts.
    ViewLogPageTest() : FilePageTest("20000") {
        setenv("APPDATA", files.Path().c_str(), 1);
        mkdir(logFolder.c_str(), 0700);
    }
    ~ViewLogPageTest() override { unsetenv("APPDATA"); }

    std::vector<std::string> Rows(TLogForm& page) {
        std::vector<std::string> rows;
        for (int i = 0; i < page.ViewListView->ItemCount(); ++i) {
            const ui::ListItem& item = *page.ViewListView->Item(i);
            rows.push_back(item.Caption() + "|" + item.SubItem(0) + "|" + item.SubItem(1));
        }
        return rows;
    }
    bool Closable(TLogForm& page) {
        bool canClose = false;
        page.FormCloseQuery(nullptr, canClose);
        return canClose && page.GetBtn->Enabled() && page.Clear_Btn->Enabled();
    }

    const std::string logFolder = files.File("VAP-7720");
    const std::string logFile = logFolder + "/LogFile.RD";
};

TEST_F(ViewLogPageTest, OpeningFetchesTheLogWholeAndShowsItsRows) {
    ASSERT_TRUE(Started());
    Control("devicelog \"t | [x] m\\x0d\"");
    Control("devicelog \"\"");
    Control("devicelog \"   \"");
    Control("devicelog \"no bar [Notice] text\"");
    OpenedPage<TLogForm> page(LogForm);
    bool canClose = true;
    page->FormCloseQuery(nullptr, canClose);
    EXPECT_FALSE(canClose) << "closing waits for the fetch";
    EXPECT_FALSE(page->GetBtn->Enabled());
    ASSERT_TRUE(Settle(*page));

    EXPECT_EQ(Logged("SET"), (std::vector<std::string>{TransferSet("127.0.0.1"), kGetSet}));
    std::string sent;
    for (const std::string& line : kInitialLog) sent += line + "\n";
    sent += "t | [x] m\r\n\n   \nno bar [Notice] text\n";
    EXPECT_EQ(LogFilePath, logFile);
    EXPECT_EQ(ReadFile(logFile), sent);
    EXPECT_EQ(Status(*page), LogGetOkText);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{
                               "Jan 01 00:00:05|System| Device started",
                               "Jan 01 00:00:09|Wireless| Radio 2.4GHz up on channel 6",
                               "Jan 01 00:01:12|Notice| Administrator logged in",
                               "t|x| m",
                               "||   ",
                               "|Notice| text",
                           }));
    EXPECT_TRUE(Closable(*page));

    // The hidden "Log Settings" button opens that page.
    bool settingsSeen = false;
    pagetest::WhenModal([&](QPointer<QWidget>) {
        settingsSeen = LogSetForm != nullptr && LogSetForm->Modal();
        if (LogSetForm) LogSetForm->Close();
    });
    page->SetBtn->Click();
    EXPECT_TRUE(settingsSeen);
    EXPECT_EQ(LogSetForm, nullptr);
}

TEST_F(ViewLogPageTest, ClearEmptiesTheDevicesLogAndTheTableOnceTheDeviceTookIt) {
    ASSERT_TRUE(Started());
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->ViewListView->ItemCount(), 3);
    Control("error " + DeviceOid("E.5.4.10.0") + " genErr");
    page->Clear_Btn->Click();
    EXPECT_EQ(page->ViewListView->ItemCount(), 3) << "a refused clear keeps the table";
    EXPECT_NE(Status(*page), LogGetOkText);

    Control("clearlog");
    page->Clear_Btn->Click();
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{DeviceOid("E.5.4.10.0") + "=integer:1"});
    EXPECT_EQ(page->ViewListView->ItemCount(), 0);
    EXPECT_TRUE(Sim().Control("devicelog").lines.empty());

    page->GetBtn->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page), LogGetOkText) << "an empty log is a good fetch";
    EXPECT_EQ(ReadFile(logFile), "");
    EXPECT_EQ(page->ViewListView->ItemCount(), 0);
}

TEST_F(ViewLogPageTest, AFailedUploadSaysGetFailAndKeepsTheTable) {
    ASSERT_TRUE(Started());
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    const std::vector<std::string> shown = Rows(*page);
    ASSERT_EQ(shown.size(), kInitialLog.size());
    const std::string fetched = ReadFile(logFile);

    // The device asks for another name: the armed server refuses it, the
    // device's upload fails and no file arrives.
    Control("tftpfault wrongname");
    Control("devicelog \"later | [System] not fetched\"");
    page->GetBtn->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page).rfind(LogGetFailText, 0), 0u) << Status(*page);
    EXPECT_GT(Status(*page).size(), std::string(LogGetFailText).size()) << "with the upload's reason";
    EXPECT_EQ(Rows(*page), shown) << "no stale or partial file is read";
    EXPECT_EQ(ReadFile(logFile), fetched) << "the last log fetched is kept";
    EXPECT_NE(DeviceTransfer().find("state=failed"), std::string::npos);
    EXPECT_TRUE(Closable(*page));
}

// A fetch that fails, wherever it fails, leaves the log file already in the
// log folder as it was, byte for byte, and no other file beside it: the
// device's upload arrives beside the file and replaces it only once whole and
// once the device's answer says it took Get, so also when the whole log
// arrived and that answer never came. Each case's failure is named in the
// status line, and the fetch went as far as the case says (the upload
// started where the device took Get).
TEST_F(ViewLogPageTest, AFailedFetchKeepsTheLogFileAlreadyThere) {
    ASSERT_TRUE(Started());
    // A log of several blocks, so that an upload that stops does so before its end.
    for (int n = 0; n < 40; ++n)
        Control("devicelog \"Jan 02 00:00:" + std::to_string(10 + n) + " | ntpd [System] clock stepped by a while\"");
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(Status(*page), LogGetOkText);
    ASSERT_GT(ReadFile(logFile).size(), 2048u) << "the device's log spans blocks";
    const std::string kRefused = "(SNMP) Cannot perform operation, General Error!";
    const std::string earlier = "Dec 31 23:59:59 | kept [System] the log fetched before\r\n\x01\xff";
    const char kUploadFailed[] = "state=failed operation=put";
    const char kWholeLogSent[] = "state=done operation=put";
    const struct {
        const char* what;
        std::string arrange;
        std::string says;     // the status line
        const char* upload;   // how the device's upload ended (its report's start); null: none started
        // Get alone waits ten seconds for its answer, long enough for the
        // device to send its log meanwhile, however busy the machine.
        bool getUnanswered = false;
    } cases[] = {
        {"the upload stops after its first block", "tftpfault stall",
         std::string(LogGetFailText) + " (VkTFTP) Timeout!", kUploadFailed},
        {"the device uploads under another name", "tftpfault wrongname",
         std::string(LogGetFailText) + " The device did not start the file transfer.", kUploadFailed},
        {"the device refuses Get", "error " + DeviceOid("E.5.4.6.0") + " genErr", kRefused, nullptr},
        {"the device refuses the transfer's name", "error " + DeviceOid("E.5.4.5.0") + " genErr", kRefused, nullptr},
        // The transfer's write (which names Get as "nothing") is answered;
        // the device carries out Get, but its answer never comes. Last: the
        // device is known silent after it.
        {"the device sends the whole log, its answer to Get is lost",
         "loseanswer " + DeviceOid("E.5.4.6.0") + " 1 after 1", "(SNMPClass) SNMP request timed out!", kWholeLogSent,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(logFile, earlier);
        const std::string transferBefore = DeviceTransfer();
        if (c.getUnanswered) ShortenAnswerWaits({page->GetLogRequest});
        Arrange(c.arrange);
        page->GetBtn->Click();
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(Status(*page), c.says);
        const std::string transfer = DeviceTransfer();
        if (c.upload != nullptr) {
            EXPECT_NE(transfer, transferBefore);
            EXPECT_EQ(transfer.rfind(c.upload, 0), 0u) << transfer;
        } else {
            EXPECT_EQ(transfer, transferBefore) << "no upload started";
        }
        EXPECT_EQ(ReadFile(logFile), earlier);
        EXPECT_EQ(support::TempFolder::EntriesOf(logFolder), std::vector<std::string>{"LogFile.RD"});
        EXPECT_TRUE(Closable(*page));
        Control("tftpfault none");
    }
}

// A log folder the log cannot arrive in (here, one that is not there) ends
// the fetch before anything is sent, and says so; once the folder is there,
// Get Log fetches the log.
TEST_F(ViewLogPageTest, ALogFolderThatCannotTakeTheFileEndsTheFetchUnsent) {
    ASSERT_TRUE(Started());
    ASSERT_EQ(::rmdir(logFolder.c_str()), 0);
    const std::string transferBefore = DeviceTransfer();
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page), std::string(LogGetFailText) + " " + FileNotWritableText);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(DeviceTransfer(), transferBefore);
    EXPECT_EQ(page->ViewListView->ItemCount(), 0);
    EXPECT_TRUE(Closable(*page));
    EXPECT_EQ(support::TempFolder::EntriesOf(files.Path()), std::vector<std::string>{});

    ASSERT_EQ(::mkdir(logFolder.c_str(), 0700), 0);
    page->GetBtn->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page), LogGetOkText);
    EXPECT_EQ(Rows(*page).size(), kInitialLog.size());
    EXPECT_EQ(support::TempFolder::EntriesOf(logFolder), std::vector<std::string>{"LogFile.RD"});
}

TEST_F(ViewLogPageTest, AnUnansweredGetCommandEndsTheFetch) {
    ASSERT_TRUE(Started());
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    Control("drop 2 after 1");  // the transfer write passes, the get and its retry get no answer
    page->GetBtn->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_NE(Status(*page), LogGetOkText);
    EXPECT_NE(Status(*page), "");
    EXPECT_TRUE(Closable(*page));
}

TEST_F(ViewLogPageTest, ARefusedTransferWriteEndsTheFetchWithoutTheGet) {
    ASSERT_TRUE(Started());
    Control("error " + DeviceOid("E.5.4.5.0") + " genErr");
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET").size(), 1u) << "no get after a refused transfer write";
    EXPECT_NE(Status(*page), LogGetOkText);
    EXPECT_EQ(page->ViewListView->ItemCount(), 0);
    EXPECT_TRUE(Closable(*page));
}

TEST_F(ViewLogPageTest, AWriteThatCannotBeSentLeavesThePageClosable) {
    ASSERT_TRUE(Started());
    TransferHooks().pcAddress = [](std::string& address) {
        address = "not an address";
        return true;
    };
    OpenedPage<TLogForm> page(LogForm);
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_NE(Status(*page), "");
    EXPECT_NE(Status(*page), LogGetOkText);
    EXPECT_TRUE(Closable(*page));
}

// Without a PC address the page says why after its text, as far as the
// module can tell: the device is silent, its LAN address was not read, or no
// address of this PC is on the device's network (address and mask named).
TEST_F(ViewLogPageTest, NoPcAddressSaysWhyAndGetLogStaysUsable) {
    ASSERT_TRUE(Started());
    const std::string fail = std::string(NoPcAddressLogText) + " ";
    const struct {
        const char* what;
        bool silent;
        DeviceAddresses device;
        std::string text;
    } cases[] = {
        {"silent device", true, {"192.168.0.50", "255.255.255.0", ""}, fail + "The device does not answer."},
        {"address not read", false, {"", "", ""}, fail + "The device's LAN address could not be read."},
        {"mask not read", false, {"192.168.0.50", "", ""}, fail + "The device's LAN address could not be read."},
        {"no PC on its network", false, {"10.1.2.3", "255.255.0.0", ""},
         fail + "No address of this PC is on the device's network (address 10.1.2.3, mask 255.255.0.0)."},
    };
    TransferHooks().pcAddress = [](std::string&) { return false; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.silent) NoteProbeOutcome(false);
        TransferHooks().deviceAddresses = [&c] { return c.device; };
        Dialogs().ExpectBox(App().Title(), c.text, ui::Answer::Ok);
        {
            OpenedPage<TLogForm> page(LogForm);
            EXPECT_EQ(Status(*page), c.text);
            EXPECT_TRUE(Logged("SET").empty());
            EXPECT_TRUE(Closable(*page));
        }
        ForgetDeviceLiveness();
    }
}

}  // namespace
