// The notice of a synchronous wait: its bound and the main status line's
// text name the longest wait in whole seconds, rounded up, with the word
// that agrees with the number.
#include "shell/device_wait_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "library/snmp/netsnmp_engine.h"
#include "platform/ui/label.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

class DeviceWaitNoticeTest : public uitest::UiTest {};

TEST_F(DeviceWaitNoticeTest, TheBoundIsSaidInWholeSecondsWithTheWordThatAgrees) {
    const struct {
        int milliseconds;
        std::string atMost;
    } cases[] = {
        {0, "at most 1 second"},           {1000, "at most 1 second"},    {1001, "at most 2 seconds"},
        {2000, "at most 2 seconds"},       {100000, "at most 100 seconds"},
    };
    TFM_DeviceWait notice;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        notice.Follow({true, "127.0.0.1", c.milliseconds});
        EXPECT_EQ(notice.La_Bound->Caption(), "(" + c.atMost + "); clicks and keys elsewhere are held until then.");
        EXPECT_EQ(notice.StatusText(), "Waiting for the device at 127.0.0.1 to answer (" + c.atMost + ").");
        notice.Follow({false, "", 0});
    }
}

}  // namespace
