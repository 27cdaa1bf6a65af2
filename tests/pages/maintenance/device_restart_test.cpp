// The restart at the end of a file page's chain against a device the module
// knows to be silent: the Reboot is not sent, and a Reboot never sent is a
// failure of its own, never taken for one the device went down on. The
// Configuration File page's chain stands for every file page's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "shell/command_write.h"
#include "pages/common/device_restart.h"
#include "pages/maintenance/config_file_page.h"
#include "shell/device_liveness.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "shell/waiting_form.h"
#include "tests/pages/file_page_test_support.h"

namespace {

using pagetest::OpenedPage;

class DeviceRestartTest : public filepagetest::FilePageTest {
protected:
    ~DeviceRestartTest() override { ForgetDeviceLiveness(); }
};

TEST_F(DeviceRestartTest, ARebootNeverSentEndsTheRestartAsAFailureBeforeAnyWait) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_CfgFile> page(FM_CfgFile);
    NoteProbeOutcome(false);
    Control("clearlog");
    bool ended = false;
    CommandEnd seen;
    RestartDevice(page->Transfer, 5, [&](const CommandEnd& end) {
        ended = true;
        seen = end;
    });
    ASSERT_TRUE(ended) << "ended at once: no restart wait for a Reboot not sent";
    EXPECT_EQ(FM_Waiting, nullptr);
    EXPECT_EQ(seen.outcome, CommandEnd::Outcome::NotSent) << "a Reboot not sent is no Reboot the device went down on";
    EXPECT_EQ(seen.text, DeviceKnownSilentCommandText);
    EXPECT_TRUE(Logged("SET").empty());
}

// A Reboot goes out without a resend, but the upgrade command's request
// keeps its retry for what comes after it: a later command of the page (here
// a save's configSetting) whose first send is lost is sent again, and taken.
TEST_F(DeviceRestartTest, ALaterCommandAfterARebootIsResentWhenItsFirstSendIsLost) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_CfgFile> page(FM_CfgFile);
    ShortenAnswerWaits({page->UpgradeCommandRequest});  // the lost send's retry comes half-way
    const std::string upgradeCommand = "E.4.3.2.5.0";
    Control("error " + upgradeCommand + " genErr");  // the Reboot ends at once
    bool ended = false;
    RestartDevice(page->Transfer, 5, [&](const CommandEnd& end) {
        ended = true;
        EXPECT_EQ(end.outcome, CommandEnd::Outcome::Refused);
    });
    ASSERT_TRUE(RunUntil([&] { return ended && FM_Waiting == nullptr; }, 30000));
    Control("clearlog");
    Control("lose " + upgradeCommand + " 1");
    Dialogs().ExpectBox("OK", CfgSaveOkText, ui::Answer::Ok);
    page->Ed_SaveFile->SetText(files.File("after-reboot.dcf"));
    page->Bt_Upload->Click();
    ASSERT_TRUE(Settle(*page));
    const std::string configSetting = pagetest::DeviceOid(upgradeCommand) + "=integer:2";
    const std::vector<std::string> sets = Logged("SET");
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.back(), configSetting);
    EXPECT_EQ(std::count(sets.begin(), sets.end(), configSetting), 2) << "sent, lost, and sent again";
}

}  // namespace
