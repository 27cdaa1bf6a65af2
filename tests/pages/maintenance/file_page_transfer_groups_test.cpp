// The transfer groups of the file pages, made by the one shared maker: each
// page keeps its own time-outs (hundredths of a second per try) and modes,
// the server group's objects, and the hidden controls bound to them.
#include <gtest/gtest.h>

#include <string>

#include "library/snmp_binding/request_to_edits.h"
#include "pages/maintenance/config_file_page.h"
#include "pages/maintenance/firmware_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "tests/pages/file_page_test_support.h"

namespace {

using pagetest::OpenedPage;

// Expected per-try time-out of each of the three groups, in the order server, transfer command,
// upgrade command.
struct GroupTimes {
    int server;
    int transfer;
    int upgrade;
};

// Works for any page exposing the same three requests and hidden controls, so both file pages
// share one check.
template <class Page>
void ExpectTransferGroups(Page& page, const GroupTimes& times) {
    // One group's expectations: the server group is synchronous, both command groups asynchronous,
    // and each is recognised by its first object's name.
    struct Group {
        const char* name;
        VkSNMPRequest2Edits* request;
        int timeout;
        bool async;
        const char* firstObject;
    };
    const Group groups[] = {
        {"transfer server", page.TftpServerRequest, times.server, false, "tftpServerIPAddress"},
        {"transfer command", page.TftpCommandRequest, times.transfer, true, "tftpcommand"},
        {"upgrade command", page.UpgradeCommandRequest, times.upgrade, true, "tftpUpgradeSettingCommand"},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        ASSERT_NE(group.request, nullptr);
        EXPECT_EQ(group.request->request.timeout, group.timeout);
        EXPECT_EQ(group.request->async, group.async);
        EXPECT_EQ(group.request->request.vars.Item(0)->name, group.firstObject);
    }
    // The server group carries the remote file name as its second object, after the server
    // address.
    EXPECT_EQ(page.TftpServerRequest->request.vars.Item(1)->name, "tftpRemoteFileName");
    // Each control is cast to ui::Control so the initializer list has one element type; all four
    // must stay hidden on both pages.
    for (ui::Control* hidden : {static_cast<ui::Control*>(page.Ed_TfpSrv), static_cast<ui::Control*>(page.Ed_RemoteFile),
                                static_cast<ui::Control*>(page.CB_TfpCom), static_cast<ui::Control*>(page.CB_UpgCom)})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_EQ(page.CB_TfpCom->Name(), "CB_TfpCom");
    EXPECT_EQ(page.CB_UpgCom->Name(), "CB_UpgCom");
    // The message attributes this count to the upgrade commands being picked by their positions in
    // the list.
    EXPECT_GT(page.CB_UpgCom->ItemCount(), 6) << "the upgrade commands by their positions";
}

class FilePageTransferGroupsTest : public filepagetest::FilePageTest {};

// Each page is opened in its own block, so the first closes before the second opens. Configuration
// File expects 10000/10000/30000, that is 100, 100 and 300 s per try. Firmware expects 40000 for
// the server (400 s), 15000 for the transfer and the same 30000.
TEST_F(FilePageTransferGroupsTest, EachFilePageKeepsItsTimeOutsAndModes) {
    ASSERT_TRUE(Started());
    {
        SCOPED_TRACE("Configuration File");
        OpenedPage<TFM_CfgFile> page(FM_CfgFile);
        ExpectTransferGroups(*page, {10000, 10000, 30000});
    }
    {
        SCOPED_TRACE("Firmware & SSL");
        OpenedPage<TFM_Firmware> page(FM_Firmware);
        ExpectTransferGroups(*page, {40000, 15000, 30000});
    }
}

}  // namespace
