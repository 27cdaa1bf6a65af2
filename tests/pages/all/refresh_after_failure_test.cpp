// Every page with a Refresh button and a write of its own: after a write the
// device refused, the user's Refresh is a new action of the user's, so once
// the device answered it the status line says what that read found (the
// page's "Get OK!" where it has one), not the earlier failure. The failure
// stood until then (a read the page makes itself after a write keeps it).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pages/basic/information_page.h"
#include "pages/basic/wireless_page.h"
#include "pages/wireless/grouping_page.h"
#include "pages/wireless/performance_page.h"
#include "platform/ui/button.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::OpenedPage;

class RefreshAfterFailureTest : public pagetest::PageTest {
protected:
    // Opens the page, presses its write button against a device that refuses
    // every SET, then Refresh against one that takes them again; what the
    // status line said after each.
    template <class Page>
    std::pair<std::string, std::string> FailThenRefresh(Page*& global, ui::Button* Page::*write,
                                                        ui::Button* Page::*refresh) {
        OpenedPage<Page> page(global);
        EXPECT_TRUE(Settle(*page));
        Control("sets genErr");
        Control("clearlog");
        ((*page).*write)->Click();
        EXPECT_TRUE(Settle(*page));
        EXPECT_FALSE(Logged("SET").empty()) << "the write went out";
        Control("sets answer");
        const std::string failed = Status(*page);
        ((*page).*refresh)->Click();
        EXPECT_TRUE(Settle(*page));
        return {failed, Status(*page)};
    }
};

TEST_F(RefreshAfterFailureTest, TheUsersRefreshSaysWhatItReadNotTheFailureBeforeIt) {
    ASSERT_TRUE(Started());
    const struct {
        const char* page;
        std::function<std::pair<std::string, std::string>()> run;
        const char* refreshed;  // the status after the Refresh
    } cases[] = {
        {"Information",
         [&] { return FailThenRefresh(FM_Information, &TFM_Information::Btn_Sa, &TFM_Information::Btn_Re); },
         "Get OK!"},
        {"Performance",
         [&] { return FailThenRefresh(FM_Performace, &TFM_Performace::Bt_Apply_a, &TFM_Performace::Bt_Refresh_a); },
         "Get OK!"},
        {"Grouping", [&] { return FailThenRefresh(FM_Group, &TFM_Group::Bt_Apply, &TFM_Group::Bt_Refresh); }, ""},
        {"Wireless", [&] { return FailThenRefresh(FM_Wirless, &TFM_Wirless::Bt_Apply, &TFM_Wirless::Bt_Refresh); },
         "Get OK!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const auto [failed, refreshed] = c.run();
        EXPECT_FALSE(failed.empty()) << "the write's failure is said";
        EXPECT_EQ(failed.find("OK"), std::string::npos) << "the write failed: " << failed;
        EXPECT_EQ(refreshed, c.refreshed);
    }
}

}  // namespace
