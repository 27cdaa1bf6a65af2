// The Wireless page's scans against the simulated access point: the WDS and
// client site surveys (buttons locked while they run, the walk of the survey
// started, failures), using survey rows (WDS partners, the network to join,
// the band check), adding WDS partners, the MAC clone scan, and closing the
// page with a survey outstanding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/common/messages.h"
#include "pages/basic/wireless_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "tests/pages/basic/wireless_test_texts.h"
#include "tests/pages/page_test_support.h"

namespace {

using namespace wirelesstest;

using pagetest::OpenedPage;

// The WDS survey's refresh command, given in short form; clicking Scan in WDS mode writes it as
// integer 1, and it is the only SET that survey logs.
const char* const kWdsRefresh = "E.2.1.3.3.1.4.1.1.1.1";
// The client survey's refresh command; a planned genErr on it must leave exactly one SET of it and
// no walk of the client table.
const char* const kClientRefresh = "E.2.1.3.3.1.3.1.1.1.1";
// The MAC clone scan's refresh command, also written as integer 1 when Bt_CloneScan is clicked.
const char* const kCloneRefresh = "E.2.1.3.3.6.1.1.4.1";
// The whole Warning box text shown when an address already sits in a partner place; ExpectBox
// matches it exactly.
const char* const kDuplicateText =
    "There is an existent entry with the same MAC Address\nPlease change the MAC Address.";


// Scan, Save, Refresh, Close and the operating mode, enabled or not.
struct Locks {
    // Field order matches the braces in LocksOf, so Locks{false, true, true, true, true} means
    // only Scan is disabled.
    bool scan, save, refresh, close, mode;
    // Field-by-field equality lets EXPECT_EQ compare two lock states.
    bool operator==(const Locks& o) const {
        return scan == o.scan && save == o.save && refresh == o.refresh && close == o.close && mode == o.mode;
    }
};
// Prints each flag by name, so a failed EXPECT_EQ on Locks shows which control differs.
std::ostream& operator<<(std::ostream& out, const Locks& l) {
    return out << "scan " << l.scan << " save " << l.save << " refresh " << l.refresh << " close " << l.close
               << " mode " << l.mode;
}
// The state every control must be in while a survey's refresh or walk is running.
const Locks kAllLocked{false, false, false, false, false};
const Locks kAllFree{true, true, true, true, true};

class WirelessSurveyTest : public pagetest::PageTest {
protected:
    void UseFixtures(const std::vector<std::string>& names) {
        std::vector<std::string> arguments;
        for (const std::string& name : names) arguments.insert(arguments.end(), {"--fixture", FixtureFile(name)});
        RestartSim(arguments);
    }
    // Bt_Apply stands for Save here; the five flags are read in the field order of Locks.
    static Locks LocksOf(TFM_Wirless& page) {
        return {page.SiteScan->Enabled(), page.Bt_Apply->Enabled(), page.Bt_Refresh->Enabled(),
                page.Bt_Close->Enabled(), page.CB_APMode->Enabled()};
    }
    // Selects the row first, then fires the list's click handler directly, so the handler finds
    // that row selected.
    static void ClickRow(ui::ListView& view, int row) {
        view.Item(row)->SetSelected(true);
        view.OnClick(&view);
    }
    // Collects the texts of all partner edits in order; the tests expect eight of them.
    static std::vector<std::string> WdsEdits(TFM_Wirless& page) {
        std::vector<std::string> texts;
        for (ui::Edit* edit : page.Ed_ReMAddra) texts.push_back(edit->Text());
        return texts;
    }
    // How many logged PDUs of that type name the OID (full form).
    size_t LoggedWith(const std::string& type, const std::string& oid) {
        // Each matching PDU counts once; the short OID is expanded with DeviceOid because the log
        // holds the full form.
        size_t count = 0;
        for (const std::string& pdu : Logged(type))
            if (pdu.find(pagetest::DeviceOid(oid)) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(WirelessSurveyTest, WdsSurveyLocksThePageUntilItsWalkHasFilledTheList) {
    UseFixtures({"wds"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(LocksOf(*page), kAllFree);
    // The delay keeps the simulated scan running long enough to see the locked state; clearing the
    // log lets the SET check below see only this survey's writes.
    Control("scandelay 400");
    Control("clearlog");

    // What the page shows while the refresh command is sent: the device
    // answers it once its scan is done.
    std::string statusAtRefresh;
    Locks locksAtRefresh{};
    // Runs just before the refresh SET goes out, recording what the page shows at that moment.
    page->WdsSiteSurveyRefreshRequest->OnBeforeSet = [&] {
        statusAtRefresh = Status(*page);
        locksAtRefresh = LocksOf(*page);
    };

    // The click runs synchronously up to sending the refresh, so the hook has fired by the next
    // line.
    page->SiteScan->Click();
    EXPECT_EQ("Detecting...", statusAtRefresh);
    EXPECT_EQ(locksAtRefresh, kAllLocked);
    // The command was taken: the walk runs, the page stays locked.
    EXPECT_EQ("Refresh...!", Status(*page));
    EXPECT_EQ(LocksOf(*page), kAllLocked);
    EXPECT_TRUE(page->WdsSiteSurveyRequest->busy);
    EXPECT_TRUE(page->LV_WdsSiteServey->Visible());
    EXPECT_FALSE(page->LV_ClientSiteServey->Visible());

    ASSERT_TRUE(Settle(*page));
    // MessageText(0) is the page's ordinary status text, which returns once the walk has filled
    // the list.
    EXPECT_EQ(MessageText(0), Status(*page));
    EXPECT_EQ(LocksOf(*page), kAllFree);
    ASSERT_EQ(2, page->LV_WdsSiteServey->ItemCount());
    // Sub-item 2 of a WDS row holds the BSSID that a click copies into a partner place.
    EXPECT_EQ("00907A0A0C02", page->LV_WdsSiteServey->Item(1)->SubItem(2));
    EXPECT_EQ(std::vector<std::string>{pagetest::DeviceOid(kWdsRefresh) + "=integer:1"}, Logged("SET"));

    // Rows fill the first free partner places; a BSSID already there is refused.
    ClickRow(*page->LV_WdsSiteServey, 1);
    // Clicking row 1 and then row 0 fills places 0 and 1 in click order, not in row order.
    ClickRow(*page->LV_WdsSiteServey, 0);
    EXPECT_EQ((std::vector<std::string>{"00907A0A0C02", "00907A0A0C01", "", "", "", "", "", ""}), WdsEdits(*page));
    // The box must be armed before the third click, which repeats row 0's BSSID; place 2 must stay
    // empty.
    Dialogs().ExpectBox("Warning", kDuplicateText, ui::Answer::Ok);
    ClickRow(*page->LV_WdsSiteServey, 0);
    EXPECT_EQ("", page->Ed_ReMAddra[2]->Text());
}

TEST_F(WirelessSurveyTest, ClientSurveyRowGivesTheNetworkToJoin) {
    // In client mode, a click on a row takes its SSID and channel rather than filling a partner
    // place.
    UseFixtures({"client"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    page->SiteScan->Click();
    EXPECT_TRUE(page->LV_ClientSiteServey->Visible());
    EXPECT_FALSE(page->LV_WdsSiteServey->Visible());
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(MessageText(0), Status(*page));
    // The client fixture's scan yields three rows; rows 1 and 2 are used below.
    ASSERT_EQ(3, page->LV_ClientSiteServey->ItemCount());

    ClickRow(*page->LV_ClientSiteServey, 1);  // channel 6, "guest"
    EXPECT_EQ("guest", page->Ed_SSID->Text());
    EXPECT_EQ("6", page->CB_Chanal->Text());
    ClickRow(*page->LV_ClientSiteServey, 2);  // channel 36 on 2.4 GHz: not this band
    EXPECT_EQ("guest", page->Ed_SSID->Text());
    EXPECT_EQ("6", page->CB_Chanal->Text());
    EXPECT_EQ(std::vector<std::string>(8, ""), WdsEdits(*page)) << "no partner in client mode";
}

// One band check: fixtures are loaded in the listed order, and "used" says whether the page should
// take the row's SSID.
struct BandCase {
    const char* name;
    std::vector<std::string> fixtures;
    const char* channel;  // of the row, set before the scan
    bool used;
};

TEST_F(WirelessSurveyTest, ClientSurveyRowOfTheOtherBandIsIgnored) {
    // Per these cases, 2.4 GHz takes channels 1 and 13 but not 14 or 36, and 5 GHz takes 36 but
    // not 6 or 13.
    const BandCase cases[] = {
        {"2.4 GHz, channel 1", {"client"}, "1", true},
        {"2.4 GHz, channel 13", {"client"}, "13", true},
        {"2.4 GHz, channel 14", {"client"}, "14", false},
        {"2.4 GHz, channel 36", {"client"}, "36", false},
        {"5 GHz, channel 36", {"band5-us", "client"}, "36", true},
        {"5 GHz, channel 6", {"band5-us", "client"}, "6", false},
        {"5 GHz, channel 13", {"band5-us", "client"}, "13", false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseFixtures(c.fixtures);
        ASSERT_TRUE(Started());
        // This is set before the page opens; the assert on SubItem(0) below confirms that row 0
        // carries it.
        SetValue("E.2.1.3.3.1.3.2.1.3.1", c.channel);  // what the next scan finds
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        // A refused row must leave the SSID as it was before the scan; a used row sets it to
        // "office", row 0's SSID.
        const std::string ssidBefore = page->Ed_SSID->Text();
        page->SiteScan->Click();
        ASSERT_TRUE(Settle(*page));
        ASSERT_EQ(3, page->LV_ClientSiteServey->ItemCount());
        ASSERT_EQ(c.channel, page->LV_ClientSiteServey->Item(0)->SubItem(0));
        ClickRow(*page->LV_ClientSiteServey, 0);
        EXPECT_EQ(c.used ? "office" : ssidBefore, page->Ed_SSID->Text());
    }
}

TEST_F(WirelessSurveyTest, ModeCannotChangeTheSurveyThatRuns) {
    UseFixtures({"wds"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    // The longer delay leaves the walk running while the mode is changed from code below.
    Control("scandelay 600");
    Control("clearlog");
    page->SiteScan->Click();
    EXPECT_FALSE(page->CB_APMode->Enabled());
    // Even a mode the program puts in does not decide the walk.
    for (int i = 0; i < page->CB_APMode->ItemCount(); ++i)
        if (page->CB_APMode->ItemText(i) == "Access Point") page->CB_APMode->SetItemIndex(i);
    // This confirms the change took hold; the walk must still be the WDS one, with GETNEXTs under
    // the WDS table and none under the client one.
    ASSERT_EQ("Access Point", page->CB_APMode->Text());
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(2, page->LV_WdsSiteServey->ItemCount());
    EXPECT_GT(LoggedWith("GETNEXT", "E.2.1.3.3.1.4.2"), 0u);
    EXPECT_EQ(0u, LoggedWith("GETNEXT", "E.2.1.3.3.1.3.2"));
    EXPECT_EQ(LocksOf(*page), kAllFree);
}

struct ChangedCase {
    const char* name;
    const char* error;  // planned for the refresh write; "" none
    // Whether the status should return to MessageText(0) once the survey ends.
    bool success;
};

TEST_F(WirelessSurveyTest, ChangedModeKeepsScanDisabledAfterEveryEnd) {
    const ChangedCase cases[] = {{"walk done", "", true}, {"refresh failed", "genErr", false}};
    for (const ChangedCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseFixtures({"wds"});
        ASSERT_TRUE(Started());
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        // Testing the first character means an empty error string plans no error.
        if (*c.error) Control(std::string("error ") + pagetest::DeviceOid(kWdsRefresh) + " " + c.error);
        // As a load during the survey would leave it.
        page->WdsSiteSurveyRefreshRequest->OnBeforeSet = [&] { page->Ed_APModeChange->SetText("changed"); };
        page->SiteScan->Click();
        ASSERT_TRUE(Settle(*page));
        // Scan stays disabled while Save, Refresh, Close and the mode are free again, whether the
        // walk finished or the refresh failed.
        EXPECT_EQ(LocksOf(*page), (Locks{false, true, true, true, true}));
        EXPECT_EQ(c.success, Status(*page) == MessageText(0)) << Status(*page);
    }

    // A device already "changed" when the page opens: no survey starts.
    UseFixtures({"wds", "ap-mode-changed"});
    // A device whose mode is already marked as changed must never let the survey start.
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    EXPECT_FALSE(page->SiteScan->Enabled());
    Control("clearlog");
    // Calling the handler directly bypasses the disabled button, showing that the handler itself
    // refuses: no SET and no survey kind recorded.
    page->SiteScanClick(page->SiteScan);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(page->RunningSurvey, TFM_Wirless::SurveyKind::None);
    EXPECT_FALSE(page->SiteScan->Enabled());
    EXPECT_TRUE(page->Bt_Close->Enabled());
}

TEST_F(WirelessSurveyTest, FailedRefreshShowsItsTextAndStartsNoWalk) {
    UseFixtures({"client"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    Control(std::string("error ") + pagetest::DeviceOid(kClientRefresh) + " genErr");
    Control("clearlog");
    page->SiteScan->Click();
    ASSERT_TRUE(Settle(*page));
    // The failure text must differ from the ordinary text and from both progress texts, and it
    // must name the refused command.
    EXPECT_NE(MessageText(0), Status(*page));
    EXPECT_NE("Detecting...", Status(*page));
    EXPECT_NE("Refresh...!", Status(*page));
    EXPECT_NE(Status(*page).find("(site survey)"), std::string::npos) << "the refused command is named";
    // Exactly one SET of the refresh: the failure causes no retry.
    EXPECT_EQ(1u, LoggedWith("SET", kClientRefresh));
    EXPECT_EQ(LocksOf(*page), kAllFree);
    EXPECT_EQ(0u, LoggedWith("GETNEXT", "E.2.1.3.3.1.3.2"));
    EXPECT_EQ(0, page->LV_ClientSiteServey->ItemCount());
}

TEST_F(WirelessSurveyTest, WalkEndingWithoutCompletionStillFreesThePage) {
    UseFixtures({"wds"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    // As when an exception inside an answer ends the walk: no completion.
    page->WdsSiteSurveyRequest->OnGetDone = nullptr;
    page->SiteScan->Click();
    // Polls until the walk is no longer busy and Close is enabled again, failing if that never
    // happens.
    ASSERT_TRUE(RunUntil([&] { return !page->WdsSiteSurveyRequest->busy && page->Bt_Close->Enabled(); }));
    EXPECT_EQ(LocksOf(*page), kAllFree);
}

// One AddWdsMac call: placed is its return value, duplicate arms the Warning box, and after gives
// all eight edits afterwards.
struct AddCase {
    const char* name;
    std::vector<std::string> edits;
    std::string mac;
    bool placed;
    bool duplicate;
    std::vector<std::string> after;
};

TEST_F(WirelessSurveyTest, AddWdsMacFillsTheFirstFreePlace) {
    const std::string a = "00907A0A0C01", b = "00907A0A0C02";
    const std::vector<std::string> full = {a, "00907A0A0C03", "00907A0A0C04", "00907A0A0C05",
                                           "00907A0A0C06", "00907A0A0C07", "00907A0A0C08", "00907A0A0C09"};
    // Per these cases, a MAC must be exactly 12 characters, an all-zero or partial entry counts as
    // free, the duplicate check ignores case, and neither a full list nor a malformed MAC shows a
    // box.
    const AddCase cases[] = {
        {"empty list", {"", "", "", "", "", "", "", ""}, a, true, false, {a, "", "", "", "", "", "", ""}},
        {"zero address is free", {"000000000000", "", "", "", "", "", "", ""}, a, true, false,
         {a, "", "", "", "", "", "", ""}},
        {"partial address is free", {b, "00907A", "", "", "", "", "", ""}, a, true, false,
         {b, a, "", "", "", "", "", ""}},
        {"duplicate in edit 3", {"", "", a, "", "", "", "", ""}, a, false, true, {"", "", a, "", "", "", "", ""}},
        {"in either case", {"", "", "00907a0a0c01", "", "", "", "", ""}, a, false, true,
         {"", "", "00907a0a0c01", "", "", "", "", ""}},
        {"all taken", full, b, false, false, full},
        {"too short", {"", "", "", "", "", "", "", ""}, "00907A0A0C", false, false, {"", "", "", "", "", "", "", ""}},
        {"empty", {"", "", "", "", "", "", "", ""}, "", false, false, {"", "", "", "", "", "", "", ""}},
        {"with colons is too long", {"", "", "", "", "", "", "", ""}, "00:90:7A:0A:0C:01", false, false,
         {"", "", "", "", "", "", "", ""}},
    };
    UseFixtures({"wds"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    // All cases share one page, and each first resets all eight edits.
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 8; ++i) page->Ed_ReMAddra[i]->SetText(c.edits[i]);
        if (c.duplicate) Dialogs().ExpectBox("Warning", kDuplicateText, ui::Answer::Ok);
        EXPECT_EQ(c.placed, page->AddWdsMac(c.mac));
        EXPECT_EQ(c.after, WdsEdits(*page));
        // No pending dialogs means each armed box was shown and none was left over.
        EXPECT_EQ(0u, Dialogs().PendingCount());
    }
    // StripColons works in place and removes every colon, including adjacent ones, so "::" leaves
    // nothing behind.
    std::string text = "00:90:7A::0C";
    TFM_Wirless::StripColons(text);
    EXPECT_EQ("00907A0C", text);
}

TEST_F(WirelessSurveyTest, CloneScanListsAddressesToPick) {
    UseFixtures({"client"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    // The clone scan button starts enabled on a client-mode page and is enabled again after each
    // scan.
    ASSERT_TRUE(page->Bt_CloneScan->Enabled());
    Control("clearlog");
    page->Bt_CloneScan->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ("Scan Success", Status(*page));
    EXPECT_TRUE(page->Bt_CloneScan->Enabled());
    EXPECT_EQ(std::vector<std::string>{pagetest::DeviceOid(kCloneRefresh) + "=integer:1"}, Logged("SET"));
    ASSERT_EQ(3, page->LV_MacClone->ItemCount());
    // Clicking row 1 copies its address into the manual MAC edit.
    ClickRow(*page->LV_MacClone, 1);
    EXPECT_EQ("00D0B7445566", page->Ed_CloneMac->Text());

    // An empty manual address scans as well.
    page->Ed_CloneMac->SetText("");
    page->Bt_CloneScan->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ("Scan Success", Status(*page));
}

TEST_F(WirelessSurveyTest, CloneScanFailsWhenTheRefreshFails) {
    UseFixtures({"client"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    Control(std::string("error ") + pagetest::DeviceOid(kCloneRefresh) + " genErr");
    page->Bt_CloneScan->Click();
    ASSERT_TRUE(Settle(*page));
    // rfind with position 0 only checks that the status starts with "Scan Fail! ".
    EXPECT_EQ(Status(*page).rfind("Scan Fail! ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("(MAC clone scan)"), std::string::npos) << "the refused command is named";
    EXPECT_TRUE(page->Bt_CloneScan->Enabled());
}

TEST_F(WirelessSurveyTest, CloneScanRefusesAManualAddressOfTheWrongLength) {
    UseFixtures({"client"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    // The page is shown active so the focus check on the MAC edit below can succeed.
    ShowActive(*page);
    // Eleven characters, one short of the twelve the Error box asks for, so the scan must send no
    // SET.
    page->Ed_CloneMac->SetText("001122AABBC");
    Control("clearlog");
    Dialogs().ExpectBox("Error", "The length is 12 in MAC Address.", ui::Answer::Ok);
    page->Bt_CloneScan->Click();
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_TRUE(page->Ed_CloneMac->Focused());
    EXPECT_TRUE(page->Bt_CloneScan->Enabled());
}

TEST_F(WirelessSurveyTest, ClosingWithTheSurveyWalkOutstandingLeavesNothingBehind) {
    UseFixtures({"wds"});
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    page->SiteScan->Click();
    // Waits until the WDS walk is actually in flight before closing.
    ASSERT_TRUE(RunUntil([&] { return page->WdsSiteSurveyRequest->busy; }));
    // Delays the simulator's answers so they arrive only after the page has closed.
    Control("delay 200");
    page.Close();
    RunFor(1500);  // the walk's answers and its time-out come after the page has gone
    // The page pointer stays null after the late answers and the time-out have passed.
    EXPECT_EQ(nullptr, FM_Wirless);
}

}  // namespace
