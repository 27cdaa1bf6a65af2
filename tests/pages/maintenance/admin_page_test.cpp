// The Administration page against the simulated access point: what Save
// writes (exactly the intended objects per case), the wait notice gone on
// every path, the password taken as current only after the device took it,
// and the administrator address ranges added, deleted and refused.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "pages/common/control_helpers.h"
#include "pages/common/page_groups.h"
#include "pages/common/write_action.h"
#include "pages/maintenance/admin_page.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"
#include "shell/new_req2edit.h"
#include "shell/waiting_form.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;
using pagetest::Texts;
using ui::Answer;

constexpr char kLimitStatus[] = "E.4.10.1.1.0";
constexpr char kVlanTag[] = "E.4.10.3.0";
constexpr char kTelnet[] = "E.4.4.1.0";
constexpr char kSsh[] = "E.4.4.2.0";
constexpr char kTimeout[] = "E.4.4.3.0";
constexpr char kUserName[] = "E.4.1.1.1.2.1";
constexpr char kPassword[] = "E.4.1.1.1.3.1";
constexpr char kTrapStatus[] = "E.5.7.2.1.0";
constexpr char kTrapServer[] = "E.5.7.2.3.1.2.1";
constexpr char kSysName[] = "1.3.6.1.2.1.1.5.0";
constexpr char kSysLocation[] = "1.3.6.1.2.1.1.6.0";
constexpr char kManagerDelete[] = "E.4.10.1.3.0";

std::string Int(const char* oid, int value) { return DeviceOid(oid) + "=integer:" + std::to_string(value); }
std::string Str(const char* oid, const std::string& value) { return DeviceOid(oid) + "=string:" + value; }
std::string RangeStart(int row) { return "E.4.10.1.4.1.3." + std::to_string(row); }
std::string RangeEnd(int row) { return "E.4.10.1.4.1.4." + std::to_string(row); }
std::string RangeSet(int row, const std::string& from, const std::string& to) {
    return DeviceOid(RangeStart(row)) + "=ipaddress:" + from + " " + DeviceOid(RangeEnd(row)) + "=ipaddress:" + to;
}

// Ranges in rows 2, 5 and 7 of a table numbered 2 to 7 (free rows 3, 4, 6).
const std::string kRangesApart = std::string(VAP_MAINTENANCE_FIXTURES) + "/ranges_apart.txt";

// Whether any SET carries the object.
bool Written(const std::vector<std::string>& sets, const std::string& oid) {
    for (const std::string& set : sets)
        if (set.find(DeviceOid(oid) + "=") != std::string::npos) return true;
    return false;
}

const std::string kSystemNameSet = "1.3.6.1.2.1.1.5.0=string:VAP-7720 1.3.6.1.2.1.1.6.0=string:\"Lab rack 2\"";

class AdminPageTest : public pagetest::PageTest {
protected:
    void SetRange(int row, const std::string& from, const std::string& to) {
        SetValue(RangeStart(row), from);
        SetValue(RangeEnd(row), to);
    }
    void Save(TFM_Admin2& page) {
        Control("clearlog");
        page.OK->Click();
    }
    // Ticks the IP limit, types the range and presses Add.
    void AddRange(TFM_Admin2& page, const std::string& from, const std::string& to) {
        page.CkBx_ManagerState->SetChecked(true);
        page.CkBx_ManagerStateClick(nullptr);
        page.Ed_FromIP->SetText(from);
        page.Ed_ToIP->SetText(to);
        Control("clearlog");
        page.Btn_Add->Click();
    }
    std::vector<std::string> Shown(TFM_Admin2& page) {
        std::vector<std::string> rows;
        for (int i = 0; i < page.ListView_User->ItemCount(); ++i) {
            const ui::ListItem& item = *page.ListView_User->Item(i);
            rows.push_back(CellText(item, 0) + " " + CellText(item, 1) + " " + CellText(item, 2));
        }
        return rows;
    }
};

TEST_F(AdminPageTest, OpensWithTheDeviceSettings) {
    ASSERT_TRUE(Started());
    SetRange(2, "192.168.0.10", "192.168.0.20");
    SetRange(4, "192.168.0.100", "192.168.0.120");
    SetValue(kLimitStatus, "2");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(page->Ed_Usr->Text(), "admin");
    for (ui::Edit* edit : {page->Ed_OPwd, page->Ed_NPwd, page->Ed_CNP}) EXPECT_EQ(edit->Text(), "password");
    EXPECT_EQ(page->Ed_SysName->Text(), "VAP-7720");
    EXPECT_TRUE(page->CheckBox_Console->Checked());
    EXPECT_TRUE(page->RB_Telnet->Checked());
    EXPECT_FALSE(page->CheckBox_VID->Checked());
    EXPECT_FALSE(page->Ed_VID->Enabled());
    EXPECT_TRUE(page->CkBx_ManagerState->Checked());
    EXPECT_TRUE(page->Btn_Add->Enabled());
    EXPECT_FALSE(page->Btn_Del->Enabled());
    EXPECT_FALSE(page->Ed_TrapServerIp->Enabled());
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{page->GB_Control, page->CB_TrapType,
                                                                   page->Ch_SystemTrap, page->Ch_WirelessTrap})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_EQ(Shown(*page), (Texts{"1 192.168.0.10 192.168.0.20", "2 192.168.0.100 192.168.0.120"}));
    EXPECT_EQ(page->ListView_IpRange->ItemCount(), 4);
    EXPECT_EQ(Status(*page), "");
}

// The mode allows no limit: the boxes open off and disabled, and Save leaves
// the device's limit as it is (the user cannot change it, and the boxes'
// state is the page's own, not the device's).
TEST_F(AdminPageTest, ApArrayOrWirelessClientOpensTheLimitsOffAndLeavesThemAsHeld) {
    ASSERT_TRUE(Started());
    struct Blocker {
        const char* oid;
        const char* value;
        const char* normal;
    };
    for (const Blocker& b : {Blocker{"E.3.11.1.1.1.0", "1", "0"}, Blocker{"E.2.1.3.3.1.1.1.28.1", "4", "1"}}) {
        SCOPED_TRACE(b.oid);
        SetValue(kLimitStatus, "3");
        SetValue(b.oid, b.value);
        {
            OpenedPage<TFM_Admin2> page(FM_Admin2);
            ASSERT_TRUE(Settle(*page));
            EXPECT_FALSE(page->CheckBox_VID->Checked());
            EXPECT_FALSE(page->CheckBox_VID->Enabled());
            EXPECT_FALSE(page->CkBx_ManagerState->Checked());
            EXPECT_FALSE(page->CkBx_ManagerState->Enabled());
            Save(*page);
            EXPECT_EQ(Status(*page), AdminSetOkText);
            ASSERT_FALSE(Logged("SET").empty());
            EXPECT_FALSE(Written(Logged("SET"), kLimitStatus)) << Logged("SET").back();
            EXPECT_FALSE(Written(Logged("SET"), kVlanTag)) << Logged("SET").back();
            EXPECT_EQ(Value(kLimitStatus), "3");
        }
        SetValue(b.oid, b.normal);
    }
}

struct SaveCase {
    const char* label;
    std::function<void(TFM_Admin2&)> act;
    Texts sets;
};

TEST_F(AdminPageTest, SaveWritesOnlyTheIntendedObjects) {
    ASSERT_TRUE(Started());
    const SaveCase cases[] = {
        {"nothing changed",
         [](TFM_Admin2&) {},
         {Int(kTrapStatus, 0), Int(kTelnet, 1), Int(kTimeout, 3), Str(kUserName, "admin"), kSystemNameSet,
          Int(kLimitStatus, 0)}},
        {"trap on",
         [](TFM_Admin2& p) {
             pagetest::Pick(p.CB_TrapStatus, "Enable");
             p.Ed_TrapServerIp->SetText("192.168.0.9");
         },
         {Int(kTrapStatus, 1) + " " + DeviceOid(kTrapServer) + "=ipaddress:192.168.0.9", Int(kTelnet, 1),
          Int(kTimeout, 3), Str(kUserName, "admin"), kSystemNameSet, Int(kLimitStatus, 0)}},
        {"SSH",
         [](TFM_Admin2& p) { p.RB_SHH->SetChecked(true); },
         {Int(kTrapStatus, 0), Int(kSsh, 1), Int(kTimeout, 3), Str(kUserName, "admin"), kSystemNameSet,
          Int(kLimitStatus, 0)}},
        {"console off",
         [](TFM_Admin2& p) { p.CheckBox_Console->SetChecked(false); },
         {Int(kTrapStatus, 0), Int(kTelnet, 0) + " " + Int(kSsh, 0), Str(kUserName, "admin"), kSystemNameSet,
          Int(kLimitStatus, 0)}},
        {"new password",
         [](TFM_Admin2& p) {
             p.Ed_NPwd->SetText("secret");
             p.Ed_CNP->SetText("secret");
         },
         {Int(kTrapStatus, 0), Int(kTelnet, 1), Int(kTimeout, 3),
          Str(kUserName, "admin") + " " + Str(kPassword, "secret"), kSystemNameSet, Int(kLimitStatus, 0)}},
        {"VLAN limit",
         [](TFM_Admin2& p) {
             p.CheckBox_VID->SetChecked(true);
             p.Ed_VID->SetText("4094");
         },
         {Int(kTrapStatus, 0), Int(kTelnet, 1), Int(kTimeout, 3), Str(kUserName, "admin"), kSystemNameSet,
          Int(kLimitStatus, 1) + " " + Int(kVlanTag, 4094)}},
        {"new name",
         [](TFM_Admin2& p) { p.Ed_SysName->SetText("ap1"); },
         {Int(kTrapStatus, 0), Int(kTelnet, 1), Int(kTimeout, 3), Str(kUserName, "admin"),
          "1.3.6.1.2.1.1.5.0=string:ap1 1.3.6.1.2.1.1.6.0=string:\"Lab rack 2\"", Int(kLimitStatus, 0)}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        OpenedPage<TFM_Admin2> page(FM_Admin2);
        ASSERT_TRUE(Settle(*page));
        c.act(*page);
        Save(*page);
        EXPECT_EQ(Logged("SET"), c.sets);
        EXPECT_EQ(Status(*page), AdminSetOkText);
        EXPECT_EQ(FM_Waiting, nullptr);
        EXPECT_TRUE(page->Enabled());
        page.Close();
        RestartSim({});  // the next case starts from the standard device
    }
}

// A text the edits cannot show exactly (a zero byte, bytes that are not
// UTF-8, more than the edit takes) is kept as the device has it: named in
// the status line, passed by Save's checks and left out of an untouched
// Save; typed over, it is written.
TEST_F(AdminPageTest, ATextTheEditCannotShowIsKeptUntilTyped) {
    ASSERT_TRUE(Started());
    const std::string zeroByte = "\"x\\x00\xE9\xFF\"";
    const std::string latin1 = "\"caf\xE9\"";
    const struct {
        const char* oid;
        std::string held;
        ui::Edit* TFM_Admin2::*edit;
    } cases[] = {{kUserName, zeroByte, &TFM_Admin2::Ed_Usr},
                 {kUserName, latin1, &TFM_Admin2::Ed_Usr},
                 {kSysName, latin1, &TFM_Admin2::Ed_SysName},
                 {kSysLocation, latin1, &TFM_Admin2::Ed_Location},
                 {kSysName, zeroByte, &TFM_Admin2::Ed_SysName},
                 {kSysLocation, zeroByte, &TFM_Admin2::Ed_Location},
                 {kSysName, std::string(40, 'n'), &TFM_Admin2::Ed_SysName},
                 {kSysLocation, std::string(40, 'l'), &TFM_Admin2::Ed_Location}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oid) + " " + c.held);
        SetValue(c.oid, c.held);
        const std::string held = Value(c.oid);
        {
            OpenedPage<TFM_Admin2> page(FM_Admin2);
            ASSERT_TRUE(Settle(*page));
            EXPECT_NE(Status(*page).find(NotUnderstoodPrefix), std::string::npos) << Status(*page);
            Save(*page);
            EXPECT_EQ(Status(*page).rfind(std::string(AdminSetOkText) + " Kept as the device holds them: ", 0), 0u)
                << Status(*page);
            EXPECT_FALSE(Logged("SET").empty());
            EXPECT_FALSE(Written(Logged("SET"), c.oid)) << Logged("SET").back();
            EXPECT_EQ(Value(c.oid), held);
            ((*page).*c.edit)->SetText("typed");
            Save(*page);
            EXPECT_EQ(Status(*page), AdminSetOkText);
            EXPECT_EQ(Value(c.oid), "typed");
        }
        RestartSim({});
    }
}

TEST_F(AdminPageTest, ARefusedSaveWritesNothing) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    pagetest::Pick(page->CB_TrapStatus, "Enable");
    page->Ed_TrapServerIp->SetText("127.0.0.1");
    Dialogs().ExpectBox("Warning", "Invalid Trap Server / IP Address!", Answer::Ok);
    Save(*page);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(page->Ed_TrapServerIp->Text(), "");
    EXPECT_EQ(FM_Waiting, nullptr);
}

TEST_F(AdminPageTest, ASilentDeviceStopsTheLoadAndSaveWritesNothingUnread) {
    ASSERT_TRUE(Started());
    ShortenTimeouts();
    Control("down");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    Control("up");
    EXPECT_EQ(Status(*page), DeviceSilentFrom("Limit Administrator"));
    page->Ed_SysName->SetText("ap");
    page->Ed_Usr->SetText("admin");
    Save(*page);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_NE(Status(*page).find(NotReadPrefix), std::string::npos) << Status(*page);
    EXPECT_EQ(FM_Waiting, nullptr);
    EXPECT_TRUE(page->Enabled());
}

TEST_F(AdminPageTest, AFailedUserWriteKeepsTheCurrentPassword) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    page->Ed_NPwd->SetText("secret");
    page->Ed_CNP->SetText("secret");
    Control("error " + DeviceOid(kUserName) + " genErr");
    Save(*page);
    EXPECT_EQ(Value(kPassword), "password");
    EXPECT_EQ(page->Ed_Pwd->Text(), "password");
    EXPECT_NE(Status(*page).find(AdminSetErrorText), std::string::npos) << Status(*page);
    EXPECT_EQ(FM_Waiting, nullptr);
    EXPECT_TRUE(page->Enabled());
    // The old password still passes; the next Save writes the new one.
    Save(*page);
    EXPECT_EQ(Value(kPassword), "secret");
    EXPECT_EQ(page->Ed_Pwd->Text(), "secret");
    EXPECT_EQ(Status(*page), AdminSetOkText);
    // And the one after it passes the old-password check without typing.
    Save(*page);
    EXPECT_EQ(Status(*page), AdminSetOkText);
}

TEST_F(AdminPageTest, AddWritesTheFirstFreeRowAndSwitchesTheLimitOn) {
    ASSERT_TRUE(Started());
    SetRange(2, "192.168.0.10", "192.168.0.20");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    AddRange(*page, "192.168.0.30", "192.168.0.40");
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), (Texts{RangeSet(1, "192.168.0.30", "192.168.0.40"), Int(kLimitStatus, 2)}));
    EXPECT_EQ(Status(*page), AdminSetOkText);
    EXPECT_EQ(page->Ed_FromIP->Text(), "");
    EXPECT_EQ(Shown(*page), (Texts{"1 192.168.0.30 192.168.0.40", "2 192.168.0.10 192.168.0.20"}));
}

// Add switches the IP limit on and keeps the VLAN limit as the device holds
// it, whatever its box shows: that box and its VLAN ID are Save's to check
// and write. A ticked box with no VLAN ID writes no VLAN limit; an unticked
// one does not switch the device's VLAN limit off.
TEST_F(AdminPageTest, AddWritesTheIpLimitAndKeepsTheVlanLimitAsHeld) {
    ASSERT_TRUE(Started());
    const struct {
        const char* held;
        bool vidBox;
        int written;
    } cases[] = {{"0", true, 2}, {"1", false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        SetValue(kLimitStatus, c.held);
        SetValue(kVlanTag, "7");
        {
            OpenedPage<TFM_Admin2> page(FM_Admin2);
            ASSERT_TRUE(Settle(*page));
            page->CheckBox_VID->SetChecked(c.vidBox);
            page->Ed_VID->SetText("");
            AddRange(*page, "192.168.0.30", "192.168.0.40");
            ASSERT_TRUE(Settle(*page));
            EXPECT_EQ(Logged("SET"), (Texts{RangeSet(1, "192.168.0.30", "192.168.0.40"), Int(kLimitStatus, c.written)}));
            EXPECT_EQ(Status(*page), AdminSetOkText);
            EXPECT_EQ(Value(kVlanTag), "7");
        }
        RestartSim({});
    }
}

// Rows in use that are not numbered 1..n from the top: Add writes the first
// free row by its own index, Delete frees the chosen row by its index.
TEST_F(AdminPageTest, RangesAreWrittenByTheRowsIndexWhereRowsStandApart) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kRangesApart});
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(Shown(*page), (Texts{"1 192.168.0.10 192.168.0.20", "2 192.168.0.50 192.168.0.60",
                                   "3 192.168.0.70 192.168.0.80"}));
    page->Ed_FromIP->SetText("192.168.0.30");
    page->Ed_ToIP->SetText("192.168.0.40");
    Control("clearlog");
    page->Btn_Add->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), (Texts{RangeSet(3, "192.168.0.30", "192.168.0.40"), Int(kLimitStatus, 2)}));
    EXPECT_EQ(Value(RangeStart(2)), "192.168.0.10");
    EXPECT_EQ(Status(*page), AdminSetOkText);

    // The list now shows rows 2, 3, 5, 7; its third entry is row 5.
    ASSERT_EQ(Shown(*page).size(), 4u);
    page->ListView_User->SetSelected(page->ListView_User->Item(2));
    page->ListView_UserClick(nullptr);
    Control("clearlog");
    page->Btn_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), Texts{Int(kManagerDelete, 5)});
    EXPECT_EQ(Value(RangeStart(5)), "0.0.0.0");
    EXPECT_EQ(Shown(*page), (Texts{"1 192.168.0.10 192.168.0.20", "2 192.168.0.30 192.168.0.40",
                                   "3 192.168.0.70 192.168.0.80"}));
}

// A range Add the device refuses or leaves unanswered says so, keeps the
// typed range for another try and writes nothing after it (the limit status
// stays as the device has it).
TEST_F(AdminPageTest, ARangeAddTheDeviceDidNotTakeSaysSoAndWritesNothingMore) {
    ASSERT_TRUE(Started());
    for (const char* answer : {"genErr", "notWritable", "lose"}) {
        SCOPED_TRACE(answer);
        SetRange(2, "192.168.0.10", "192.168.0.20");
        SetValue(kLimitStatus, "2");
        OpenedPage<TFM_Admin2> page(FM_Admin2);
        ASSERT_TRUE(Settle(*page));
        page->Ed_FromIP->SetText("192.168.0.30");
        page->Ed_ToIP->SetText("192.168.0.40");
        SetValue(kLimitStatus, "0");  // so that a limit write would show
        Control("clearlog");
        Control(std::string("sets ") + answer);
        page->Btn_Add->Click();
        ASSERT_TRUE(Settle(*page));
        Control("sets answer");
        EXPECT_EQ(Status(*page).rfind(AdminSetErrorText, 0), 0u) << Status(*page);
        EXPECT_EQ(Status(*page).find("OK"), std::string::npos) << Status(*page);
        EXPECT_EQ(page->Ed_FromIP->Text(), "192.168.0.30");
        EXPECT_EQ(page->Ed_ToIP->Text(), "192.168.0.40");
        ASSERT_FALSE(Logged("SET").empty());
        EXPECT_FALSE(Written(Logged("SET"), kLimitStatus)) << "nothing after the range's SET";
        EXPECT_EQ(Value(kLimitStatus), "0");
        EXPECT_EQ(Value(RangeStart(1)), "0.0.0.0");
        EXPECT_TRUE(page->Btn_Add->Enabled());
        page.Close();
        RestartSim({});
    }
}

// Add writes the range and then the limit status: both must have been read
// before the first is written.
TEST_F(AdminPageTest, AnAddWhoseLimitStatusWasNotReadWritesNothing) {
    ASSERT_TRUE(Started());
    RestartSimWithout("managerIpAddressStatus");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    AddRange(*page, "192.168.0.30", "192.168.0.40");
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(Logged("SET").empty());
    // Nothing was sent: no error of the device's to name.
    EXPECT_EQ(Status(*page).rfind(NothingSentText, 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find(std::string(NotReadPrefix) + "Limit Administrator"), std::string::npos) << Status(*page);
    EXPECT_EQ(page->Ed_FromIP->Text(), "192.168.0.30");
}

// Deleting the last range switches the IP limit off first; when the device
// refuses that, the range stays (deleting it would lock every PC out).
TEST_F(AdminPageTest, ARefusedLimitSwitchKeepsTheLastRange) {
    ASSERT_TRUE(Started());
    SetRange(2, "192.168.0.10", "192.168.0.20");
    SetValue(kLimitStatus, "2");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    page->ListView_User->SetSelected(page->ListView_User->Item(0));
    page->ListView_UserClick(nullptr);
    Control("clearlog");
    Control("error " + DeviceOid(kLimitStatus) + " genErr");
    Dialogs().ExpectBox("Warning", AdminLastRangeText, Answer::Ok);
    page->Btn_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page).rfind(AdminDeleteErrorText, 0), 0u) << Status(*page);
    EXPECT_EQ(Logged("SET"), Texts{Int(kLimitStatus, 0)});
    EXPECT_EQ(Value(RangeStart(2)), "192.168.0.10");
    EXPECT_EQ(Value(kLimitStatus), "2");
}

TEST_F(AdminPageTest, AddRefusesAnEnclosingRangeAndAFullList) {
    ASSERT_TRUE(Started());
    SetRange(2, "192.168.0.10", "192.168.0.20");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    page->CkBx_ManagerState->SetChecked(true);
    page->Ed_FromIP->SetText("192.168.0.5");
    page->Ed_ToIP->SetText("192.168.0.30");
    Control("clearlog");
    Dialogs().ExpectBox("Warning", RangeInvalidText, Answer::Ok);
    page->Btn_Add->Click();
    EXPECT_TRUE(Logged("SET").empty());
    page.Close();

    for (int row = 1; row <= 4; ++row)
        SetRange(row, "192.168.0." + std::to_string(row * 10), "192.168.0." + std::to_string(row * 10 + 5));
    OpenedPage<TFM_Admin2> full(FM_Admin2);
    ASSERT_TRUE(Settle(*full));
    full->CkBx_ManagerState->SetChecked(true);
    full->Ed_FromIP->SetText("192.168.0.60");
    full->Ed_ToIP->SetText("192.168.0.70");
    Dialogs().ExpectBox("Warning", RangeFullText, Answer::Ok);
    full->Btn_Add->Click();
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(full->Ed_FromIP->Text(), "");
}

TEST_F(AdminPageTest, DeleteFreesTheSelectedRowByItsIndex) {
    ASSERT_TRUE(Started());
    SetRange(1, "192.168.0.10", "192.168.0.20");
    SetRange(3, "192.168.0.30", "192.168.0.40");
    SetValue(kLimitStatus, "2");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    page->ListView_User->SetSelected(page->ListView_User->Item(1));
    page->ListView_UserClick(nullptr);
    Control("clearlog");
    page->Btn_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), Texts{Int(kManagerDelete, 3)});
    EXPECT_EQ(Status(*page), AdminDeleteOkText);
    EXPECT_EQ(Shown(*page), Texts{"1 192.168.0.10 192.168.0.20"});
}

TEST_F(AdminPageTest, DeletingTheLastRangeSwitchesTheLimitOffFirst) {
    ASSERT_TRUE(Started());
    SetRange(2, "192.168.0.10", "192.168.0.20");
    SetValue(kLimitStatus, "3");
    SetValue(kVlanTag, "7");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    page->ListView_User->SetSelected(page->ListView_User->Item(0));
    page->ListView_UserClick(nullptr);
    Control("clearlog");
    Dialogs().ExpectBox("Warning", AdminLastRangeText, Answer::Ok);
    page->Btn_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), (Texts{Int(kLimitStatus, 1), Int(kManagerDelete, 2)}));
    EXPECT_FALSE(page->CkBx_ManagerState->Checked());
    EXPECT_TRUE(page->CheckBox_VID->Checked());
    EXPECT_TRUE(Shown(*page).empty());
}

// Each check of a typed range refuses it with its box before anything is
// sent, emptying only the address it names as wrong; the corrected range
// then goes into the first free row.
TEST_F(AdminPageTest, ATypedRangeIsCheckedBeforeAnythingIsSent) {
    ASSERT_TRUE(Started());
    SetRange(2, "192.168.0.10", "192.168.0.20");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    const struct {
        const char* from;
        const char* to;
        const char* message;
        const char* fromLeft;  // what the edits hold after the refusal
        const char* toLeft;
    } cases[] = {
        {"192.168.0", "192.168.0.40", RangeAddressText, "", "192.168.0.40"},
        {"192.168.0.30", "192.168.0.256", RangeAddressText, "192.168.0.30", ""},
        {"192.168.0.40", "192.168.0.30", RangeInvalidText, "192.168.0.40", "192.168.0.30"},
        {"192.168.0.30", "192.168.1.40", RangeNetworkText, "192.168.0.30", "192.168.1.40"},
        {"192.168.0.15", "192.168.0.40", RangeInvalidText, "192.168.0.15", "192.168.0.40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        Dialogs().ExpectBox("Warning", c.message, Answer::Ok);
        AddRange(*page, c.from, c.to);
        ASSERT_TRUE(Settle(*page));
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_EQ(page->Ed_FromIP->Text(), c.fromLeft);
        EXPECT_EQ(page->Ed_ToIP->Text(), c.toLeft);
    }
    AddRange(*page, "192.168.0.30", "192.168.0.40");
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), (Texts{RangeSet(1, "192.168.0.30", "192.168.0.40"), Int(kLimitStatus, 2)}));
    EXPECT_EQ(Status(*page), AdminSetOkText);
}

// A range typed and added switches the IP limit on; deleting it again in the
// same opening deletes the last range with the limit on, which the page
// knows from its own write (the load read the limit off): the limit goes
// off first, then the range.
TEST_F(AdminPageTest, ARangeAddedThenDeletedAsTheLastSwitchesTheLimitItSetOff) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    ASSERT_TRUE(Shown(*page).empty());
    AddRange(*page, "192.168.0.30", "192.168.0.40");
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(Status(*page), AdminSetOkText);
    ASSERT_EQ(Value(kLimitStatus), "2");
    ASSERT_EQ(Shown(*page), Texts{"1 192.168.0.30 192.168.0.40"});

    page->ListView_User->SetSelected(page->ListView_User->Item(0));
    page->ListView_UserClick(nullptr);
    Control("clearlog");
    Dialogs().ExpectBox("Warning", AdminLastRangeText, Answer::Ok);
    page->Btn_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), (Texts{Int(kLimitStatus, 0), Int(kManagerDelete, 1)}));
    EXPECT_EQ(Status(*page), AdminDeleteOkText);
    EXPECT_EQ(Value(kLimitStatus), "0");
    EXPECT_EQ(Value(RangeStart(1)), "0.0.0.0");
    EXPECT_FALSE(page->CkBx_ManagerState->Checked());
    EXPECT_TRUE(Shown(*page).empty());
}

// The last range, in a row past free ones, by each limit status the device
// may hold: with the IP limit on it goes off first (the VLAN limit kept as
// held), without it the range alone is deleted, by its own row.
TEST_F(AdminPageTest, TheLastRangesDeleteFollowsTheHeldLimit) {
    ASSERT_TRUE(Started());
    const struct {
        int held;
        bool warned;
        Texts sets;
        const char* after;
    } cases[] = {
        {0, false, {Int(kManagerDelete, 3)}, "0"},
        {1, false, {Int(kManagerDelete, 3)}, "1"},
        {2, true, {Int(kLimitStatus, 0), Int(kManagerDelete, 3)}, "0"},
        {3, true, {Int(kLimitStatus, 1), Int(kManagerDelete, 3)}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("limit status " + std::to_string(c.held));
        SetRange(3, "192.168.0.10", "192.168.0.20");
        SetValue(kLimitStatus, std::to_string(c.held));
        {
            OpenedPage<TFM_Admin2> page(FM_Admin2);
            ASSERT_TRUE(Settle(*page));
            ASSERT_EQ(Shown(*page), Texts{"1 192.168.0.10 192.168.0.20"});
            page->ListView_User->SetSelected(page->ListView_User->Item(0));
            page->ListView_UserClick(nullptr);
            Control("clearlog");
            if (c.warned) Dialogs().ExpectBox("Warning", AdminLastRangeText, Answer::Ok);
            page->Btn_Del->Click();
            ASSERT_TRUE(Settle(*page));
            EXPECT_EQ(Logged("SET"), c.sets);
            EXPECT_EQ(Status(*page), AdminDeleteOkText);
            EXPECT_EQ(Value(kLimitStatus), c.after);
            EXPECT_EQ(Value(RangeStart(3)), "0.0.0.0");
            EXPECT_TRUE(Shown(*page).empty());
        }
        RestartSim({});
    }
}

TEST_F(AdminPageTest, AFailedDeleteSaysSoAndKeepsTheList) {
    ASSERT_TRUE(Started());
    SetRange(1, "192.168.0.10", "192.168.0.20");
    SetRange(2, "192.168.0.30", "192.168.0.40");
    OpenedPage<TFM_Admin2> page(FM_Admin2);
    ASSERT_TRUE(Settle(*page));
    page->ListView_User->SetSelected(page->ListView_User->Item(0));
    page->ListView_UserClick(nullptr);
    Control("error " + DeviceOid(kManagerDelete) + " genErr");
    page->Btn_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page).rfind(AdminDeleteErrorText, 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("General Error"), std::string::npos) << "the device's reason follows";
    EXPECT_EQ(Shown(*page).size(), 2u);
}

}  // namespace
