// The Grouping page against the simulated access point: the enabling rule,
// the 0-64 check, the pair Apply writes behind its notice, and an Apply after
// a failed read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/wireless/grouping_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/status_bar.h"
#include "shell/waiting_form.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/wireless/wireless_test_pdus.h"

namespace {

using pagetest::OpenedPage;
using Pdus = std::vector<std::string>;

// Keys of the simulated device's objects. kApMode is set to take the device out of access-point
// mode. kStatus carries a planted write error. kLimit is read back after Apply.
constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
constexpr char kStatus[] = "E.3.2.1.1.4.1";
constexpr char kLimit[] = "E.3.2.1.1.2.1";

// Path of a fixture the simulator can restart from. For example, "load-balance-on" gives
// VAP_ADVANCED_FIXTURES + "/load-balance-on.txt".
std::string Fixture(const std::string& name) { return std::string(VAP_ADVANCED_FIXTURES) + "/" + name + ".txt"; }

class GroupingPageTest : public pagetest::PageTest {
protected:
    // The log is cleared first so that Sets() holds only what this click sent, not the SETs of
    // earlier loop cases.
    void Apply(TFM_Group& page) {
        Control("clearlog");
        page.Bt_Apply->Click();
    }
    Pdus Sets() { return wirelesstest::Named(Logged("SET")); }
};

TEST_F(GroupingPageTest, OpensWithTheDevicesLimitAndItsEnablingRule) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", Fixture("load-balance-on")});
    OpenedPage<TFM_Group> page(FM_Group);
    EXPECT_EQ(page->Caption(), "Advanced \\ Grouping");
    EXPECT_EQ(page->CB_LoadB->Text(), "Enable");
    EXPECT_EQ(page->Ed_UsrL->Text(), "40");
    // Two characters at most, so 99 is the largest value that can be typed; 65 to 99 are left to
    // the range check at Apply.
    EXPECT_EQ(page->Ed_UsrL->MaxLength(), 2);
    EXPECT_TRUE(page->CB_LoadB->Enabled());
    EXPECT_FALSE(page->Ed_UsrL->ReadOnly());
    SavePicture(*page, "grouping-page");
    pagetest::Pick(page->CB_LoadB, "Disable");
    EXPECT_TRUE(page->Ed_UsrL->ReadOnly());
    EXPECT_TRUE(page->Bt_Apply->Enabled());
}

// Each row: the text typed; the box (or none) and the pair written. The
// edit takes digits only, so a text that is no number cannot be typed.
TEST_F(GroupingPageTest, TheLimitIsCheckedThenBothObjectsAreWritten) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Group> page(FM_Group);
    struct Case {
        const char* typed;
        bool refused;
        const char* written;
    } const cases[] = {
        {"64", false, "64"}, {"0", false, "0"}, {"", false, "0"}, {"65", true, ""}, {"99", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        page->Ed_UsrL->SetText(c.typed);
        // The box is expected before the click because the page shows it inside Apply, and the Ok
        // answer lets Apply return.
        if (c.refused) Dialogs().ExpectBox("Error", GroupingRangeText, ui::Answer::Ok);
        Apply(*page);
        if (c.refused) {
            // A refused value sends no SET and is cleared from the edit.
            EXPECT_TRUE(Logged("SET").empty());
            EXPECT_EQ(page->Ed_UsrL->Text(), "");
        } else {
            // An empty edit is written as 0, and the device then holds the written text, read back
            // through kLimit.
            EXPECT_EQ(Sets(), Pdus{std::string("dot11UserLimitStatus=0 dot11UserLimit=") + c.written});
            EXPECT_EQ(Status(*page), "Setting OK!");
            EXPECT_EQ(Value(kLimit), c.written);
        }
        // Whether the value was refused or accepted, the waiting notice is closed and the page is
        // enabled again once Apply returns.
        EXPECT_EQ(FM_Waiting, nullptr) << "the notice is gone";
        EXPECT_TRUE(page->Enabled());
    }
}

// WDS or Wireless Client: load balance cannot be chosen, Apply still writes.
TEST_F(GroupingPageTest, OutsideAccessPointModeTheChoiceIsDisabledButWritten) {
    ASSERT_TRUE(Started());
    // The mode is set before opening, since the page takes its enabling rule from the mode it
    // reads then.
    for (const char* mode : {"2", "3", "4"}) {
        SCOPED_TRACE(mode);
        SetValue(kApMode, mode);
        OpenedPage<TFM_Group> page(FM_Group);
        EXPECT_FALSE(page->CB_LoadB->Enabled());
        EXPECT_TRUE(page->Ed_UsrL->ReadOnly()) << "load balance reads Disable";
        Apply(*page);
        EXPECT_EQ(Sets(), Pdus{"dot11UserLimitStatus=0 dot11UserLimit=20"});
    }
}

TEST_F(GroupingPageTest, AFailedWriteThenASuccessfulOne) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Group> page(FM_Group);
    // The simulator answers writes to kStatus with genErr. The status line must then start with
    // "Setting Error!" and name the user limit as not written.
    Control("error " + pagetest::DeviceOid(kStatus) + " genErr");
    Apply(*page);
    EXPECT_EQ(Status(*page).rfind("Setting Error!", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: user limit."), std::string::npos) << Status(*page);
    EXPECT_TRUE(page->Enabled());
    EXPECT_EQ(FM_Waiting, nullptr);
    Apply(*page);
    EXPECT_EQ(Status(*page), "Setting OK!");
}

TEST_F(GroupingPageTest, AfterAFailedReadApplyWritesNothing) {
    ASSERT_TRUE(Started());
    // Without dot11UserLimitStatus the opening read fails, and the status names both of the page's
    // fields as not read.
    RestartSimWithout("dot11UserLimitStatus");
    OpenedPage<TFM_Group> page(FM_Group);
    EXPECT_EQ(Status(*page), "Not read from the device: Load Balance, User Limit (0-64)");
    page->Ed_UsrL->SetText("10");
    Apply(*page);
    // On a page whose read failed, Apply sends no SET, whatever was typed, and repeats the read
    // failure after "Nothing was written."
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), "Nothing was written. Not read from the device: Load Balance, User Limit (0-64)");
}

}  // namespace
