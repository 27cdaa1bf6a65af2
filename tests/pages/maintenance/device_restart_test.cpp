// The restart at the end of a file page's chain against a device the module
// knows to be silent: the Reboot is not sent, and a Reboot never sent is a
// failure of its own, never taken for one the device went down on. The
// Configuration File page's chain stands for every file page's.
#include <gtest/gtest.h>

#include <string>

#include "library/common/messages.h"
#include "shell/command_write.h"
#include "pages/common/device_restart.h"
#include "pages/maintenance/config_file_page.h"
#include "shell/device_liveness.h"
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

}  // namespace
