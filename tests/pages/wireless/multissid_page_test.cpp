// The Multi-SSID page against the simulated access point: the opening and
// the SSID list, the security shown per SSID, the per-SSID write (rows by
// security mode, secrets only when retyped, the RADIUS row first, every
// check before any write), Delete, Save and the AP-mode warning.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "library/snmp/snmp_status.h"
#include "pages/common/page_groups.h"
#include "pages/wireless/multissid_page.h"
#include "pages/wireless/multissid_page_rules.h"
#include "pages/wireless/multissid_page_texts.h"
#include "pages/wireless/multissid_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/wireless/wireless_test_pdus.h"
#include "tests/support/case_name.h"

namespace {

using pagetest::OpenedPage;
using Pdus = std::vector<std::string>;
using Texts = std::vector<std::string>;

constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
constexpr char kMultiSsid[] = "E.3.3.1.1.1.1";

std::string Fixture(const std::string& name) { return std::string(VAP_ADVANCED_FIXTURES) + "/" + name + ".txt"; }
std::string Row(const char* column, int ssid) { return std::string("E.3.3.3.1.") + column + ".1." + std::to_string(ssid + 1); }

// Each test starts one simulator with the page's fixture (secrets shown
// masked); a table's rows are test cases of their own, each with its own
// simulator: a row's page opened against the same device would find what the
// row before wrote, and the rows of one case took minutes on a busy machine.
class MultiSsidPageTest : public pagetest::PageTest {
protected:
    MultiSsidPageTest() : MultiSsidPageTest({"--mask-secrets", "--fixture", Fixture("multissid")}) {}
    explicit MultiSsidPageTest(const std::vector<std::string>& simArguments) : pagetest::PageTest(simArguments) {}
    void SetUp() override {
        ASSERT_TRUE(Started());
        WarnApModeOnEnable = false;
    }
    static Texts Listed(TFM_MultiSSIDNewForm& page) {
        Texts rows;
        for (int i = 0; i < page.LV_MultiSSID_User->ItemCount(); ++i) {
            const ui::ListItem& row = *page.LV_MultiSSID_User->Item(i);
            rows.push_back(row.Caption() + " " + row.SubItem(0) + " " + row.SubItem(1) + " " + row.SubItem(2));
        }
        return rows;
    }
    void Choose(TFM_MultiSSIDNewForm& page, int ssid) { pagetest::Pick(page.CB_Index, page.CB_Index->ItemText(ssid)); }
    void Add(TFM_MultiSSIDNewForm& page) {
        Control("clearlog");
        page.AddButton->Click();
        Settle(page);
    }
    Pdus Sets() { return wirelesstest::Named(Logged("SET")); }
};

TEST_F(MultiSsidPageTest, OpensWithTheEnabledSsidsListed) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(page->Caption(), "Advanced \\ Multi-SSID");
    EXPECT_EQ(Status(*page), "Get OK!");
    EXPECT_EQ(Listed(*page), (Texts{"Primary SSID VAP7720 2.4GHz None", "Multi-SSID1 guest 2.4GHz WPA2-Personal",
                                    "Multi-SSID3 shared 2.4GHz SharedKey"}));
    EXPECT_EQ(page->MulSSIDListView->ItemCount(), 8);
    EXPECT_EQ(page->CB_Index->Text(), "Primary SSID");
    EXPECT_FALSE(page->Ed_SSID->Enabled());
    EXPECT_TRUE(page->ApplyBtn->Enabled());
    EXPECT_EQ(page->FormHeight(), 516);
    SavePicture(*page, "multissid-page");
}

// The list's walk ends after the opening's reads: a group they could not read
// stays named in the status line, not covered by the walk's success.
TEST_F(MultiSsidPageTest, AGroupTheOpeningCouldNotReadStaysNamedAfterTheList) {
    RestartSimWithout({"dot11Band"}, {"--mask-secrets", "--fixture", Fixture("multissid")});
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Listed(*page).size(), 3u) << "the list itself was read";
    EXPECT_EQ(Status(*page), std::string(NotReadPrefix) + "Band");
}

// Every column of the SSID list is in view in the list's designed width.
TEST_F(MultiSsidPageTest, EveryColumnOfTheListIsInView) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    const ui::ListView& list = *page->LV_MultiSSID_User;
    EXPECT_EQ(pagetest::ColumnCaptions(list), (Texts{"Index", "SSID", "Band", "Encryption"}));
    EXPECT_EQ(list.Width(), 350);
    EXPECT_LE(pagetest::ColumnsWidth(list), pagetest::ListInnerWidth(list));
}

TEST_F(MultiSsidPageTest, EachSsidShowsItsSecurityAndPanel) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    EXPECT_EQ(page->Ed_SSID->Text(), "guest");
    EXPECT_TRUE(page->Ed_SSID->Enabled());
    EXPECT_EQ(page->CB_SSIDSecurityMode->Text(), "WPA-Personal");
    EXPECT_EQ(page->CB_WPAMode->Text(), "WPA2 Only");
    EXPECT_EQ(page->CB_CipherType->Text(), "AES");
    EXPECT_EQ(page->Ed_Passphrase->Text(), "**********");  // masked, its length kept
    EXPECT_TRUE(page->GroupBox3->Visible());
    EXPECT_FALSE(page->GroupBox2->Visible());
    EXPECT_EQ(page->FormHeight(), 614);
    SavePicture(*page, "multissid-wpa-personal");
    const struct {
        const char* mode;
        int height;
    } heights[] = {{"Open System", 516}, {"WPA-Enterprise", 593}, {"802.1x", 593}, {"WPA-Personal", 614}};
    for (const auto& h : heights) {
        pagetest::Pick(page->CB_SSIDSecurityMode, h.mode);
        EXPECT_EQ(page->FormHeight(), h.height) << h.mode;
    }
    Choose(*page, 3);
    EXPECT_EQ(page->CB_SSIDSecurityMode->Text(), "Open System");
    EXPECT_EQ(Status(*page), kSecurityNotShownText);
}

// One write of WPA-Personal: the common rows and the WPA rows once; the pass
// phrase only when retyped.
TEST_F(MultiSsidPageTest, WpaPersonalIsWrittenOnceWithThePassPhraseOnlyWhenRetyped) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    page->Ed_SSID->SetText("guest2");
    Add(*page);
    EXPECT_EQ(Sets(), Pdus{"dot11MssIndividualState=1 dot11MssidSsid=guest2 dot11MssidSuppress=0 "
                           "dot11MssidAuthentication=6 dot11MssidCipherType=2 dot11MssidWmm=0 "
                           "dot11MssidGroupKeyUpdateInterval=1800 dot11MssidAutoRekeyControl=0"});
    EXPECT_EQ(Value(Row("3", 1)), "guest2");
    EXPECT_EQ(Status(*page), "Get OK!");

    Choose(*page, 1);
    page->Ed_Passphrase->SetText("newphrase9");
    page->Ed_ConfirmPass->SetText("newphrase9");
    Add(*page);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_NE(Sets()[0].find("dot11MssidPassPhrase=newphrase9"), std::string::npos);
}

// Every refused check shows its message and writes nothing: not the AP mode
// either.
TEST_F(MultiSsidPageTest, RefusedChecksWriteNothing) {
    SetValue(kApMode, "3");  // WDS: a passed check would switch it first
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    Dialogs().ExpectBox("Warning", kApModeWarningText, ui::Answer::Ok);
    ASSERT_TRUE(Settle(*page));
    struct Case {
        const char* ssid;
        const char* phrase;
        const char* interval;
        const char* text;
    } const cases[] = {
        {"", "goodphrase", "1800", kNoSsidText},
        {" a", "goodphrase", "1800", kBlankEdgeSsidText},
        {"a ", "goodphrase", "1800", kBlankEdgeSsidText},
        {"123456789012345678901234567890123", "goodphrase", "1800", kSsidLengthText},
        {"caf\xc3\xa9", "goodphrase", "1800", kSsidCharactersText},
        {"VAP7720", "goodphrase", "1800", "The 11g SSID 1's SSID is same as Primary SSID"},
        {"shared", "goodphrase", "1800", "The 11g SSID 1's SSID is same as SSID 3"},
        {"ok", "goodphrase", "299", kIntervalText},
        {"ok", "goodphrase", "10000000", kIntervalText},
        {"ok", "short77", "1800", kPassPhraseShortText},
        {"ok", "1234567890123456789012345678901234567890123456789012345678901234", "1800", kPassPhraseLongText},
        {"ok", " padded88", "1800", kBlankEdgeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(*page, 1);
        page->Ed_SSID->SetText(c.ssid);
        page->Ed_Passphrase->SetText(c.phrase);
        page->Ed_ConfirmPass->SetText(c.phrase);
        page->Ed_UpdateInterval->SetText(c.interval);
        Dialogs().ExpectBox("Warning", c.text, ui::Answer::Ok);
        Add(*page);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_TRUE(page->Enabled());  // the form is given back on the refusal
    }
    EXPECT_EQ(Value(kApMode), "3");
}

// The duplicate-name check weighs the name the user typed: two entries the
// device holds with one name do not block a change of another field, while
// typing a name another entry has is still refused.
TEST_F(MultiSsidPageTest, TheDuplicateNameCheckWeighsOnlyATypedName) {
    SetValue(Row("3", 3), "\"guest\"");  // SSID 3 holds SSID 1's name on the device
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    ASSERT_EQ(page->Ed_SSID->Text(), "guest");
    pagetest::Pick(page->CB_WMM, page->CB_WMM->ItemIndex() == 0 ? page->CB_WMM->ItemText(1) : page->CB_WMM->ItemText(0));
    Add(*page);
    ASSERT_EQ(Sets().size(), 1u) << "the WMM change was not written";
    EXPECT_NE(Sets()[0].find("dot11MssidWmm="), std::string::npos) << Sets()[0];

    Choose(*page, 2);
    page->Ed_SSID->SetText("guest");
    Dialogs().ExpectBox("Warning", "The 11g SSID 2's SSID is same as SSID 1", ui::Answer::Ok);
    Add(*page);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(MultiSsidPageTest, ThirtyTwoCharactersAndIntervalEdgesPass) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    for (const char* interval : {"300", "9999999"}) {
        Choose(*page, 1);
        page->Ed_SSID->SetText("12345678901234567890123456789012");
        page->Ed_UpdateInterval->SetText(interval);
        Add(*page);
        EXPECT_EQ(Sets().size(), 1u) << interval;
    }
}

// Open System is written twice; a WEP key still masked is not written, a
// retyped one is.
TEST_F(MultiSsidPageTest, OpenAndWepAreWrittenTwiceWithTheKeyOnlyWhenRetyped) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 2);
    page->Ed_SSID->SetText("open2");
    Add(*page);
    const std::string open = "dot11MssIndividualState=1 dot11MssidSsid=open2 dot11MssidSuppress=0 "
                             "dot11MssidAuthentication=1 dot11MssidEncryption=0 dot11MssidWmm=0";
    EXPECT_EQ(Sets(), (Pdus{open, open}));
    EXPECT_EQ(Listed(*page).size(), 4u);

    Choose(*page, 2);
    pagetest::Pick(page->CB_MssidEncryption, "Enabled");
    pagetest::Pick(page->CB_KeyType, "HEX");
    page->Ed_Key->SetText("01234567G9");
    page->Ed_ConfirmKey->SetText("01234567G9");
    Dialogs().ExpectBox("Warning", kHexCharactersText, ui::Answer::Ok);
    Add(*page);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(page->Ed_Key->Text(), "");
    page->Ed_Key->SetText("0123456789");
    page->Ed_ConfirmKey->SetText("0123456789");
    Add(*page);
    const Pdus sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], sets[1]);
    EXPECT_NE(sets[0].find("dot11MssidWepKey=0123456789"), std::string::npos);

    Choose(*page, 2);  // the key now comes back masked
    EXPECT_EQ(page->Ed_Key->Text(), "**********");
    Add(*page);
    ASSERT_EQ(Sets().size(), 2u);
    EXPECT_EQ(Sets()[0].find("dot11MssidWepKey="), std::string::npos);
}

// A WEP key of the primary SSID's key index, other than the primary SSID's
// own key, is shared with it: the user is told before the write goes out.
TEST_F(MultiSsidPageTest, AKeyOfThePrimarySsidsIndexWarnsThatItIsShared) {
    SetValue(Row("6", 0), "1");  // the primary SSID encrypts with key 1
    SetValue(Row("7", 0), "1");
    SetValue(Row("8", 0), "12345");
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    struct Case {
        const char* keyIndex;
        bool warned;
    };
    for (const Case& c : {Case{"First", true}, Case{"Second", false}}) {
        SCOPED_TRACE(c.keyIndex);
        Choose(*page, 2);
        page->Ed_SSID->SetText("third");
        pagetest::Pick(page->CB_MssidEncryption, "Enabled");
        pagetest::Pick(page->CB_DefaultKey, c.keyIndex);
        page->Ed_Key->SetText("abcde");
        page->Ed_ConfirmKey->SetText("abcde");
        if (c.warned) Dialogs().ExpectBox("Warning", kKeyShareText, ui::Answer::Ok);
        Add(*page);
        const Pdus sets = Sets();
        ASSERT_EQ(sets.size(), 2u) << "the write goes on after the warning";
        EXPECT_NE(sets[0].find("dot11MssidWepKey=abcde"), std::string::npos);
    }
}

// The hidden backup and accounting settings follow the RADIUS edits; the
// accounting ones also need accounting switched on.
TEST_F(MultiSsidPageTest, HiddenAccountingEditsFollowTheSelectionAndTheAccountMode) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{page->Edt_BackupServer, page->CB_AccountMode,
                                                                   page->Edt_AccountServer, page->BT_Test})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    Choose(*page, 1);
    pagetest::Pick(page->CB_SSIDSecurityMode, "WPA-Enterprise");
    EXPECT_TRUE(page->Edt_BackupServer->Enabled());
    EXPECT_FALSE(page->Edt_AccountServer->Enabled());
    pagetest::Pick(page->CB_AccountMode, "Enable");
    EXPECT_TRUE(page->Edt_AccountSecret->Enabled());
    Choose(*page, 0);
    EXPECT_FALSE(page->Edt_RadiusServer->Enabled());
    EXPECT_FALSE(page->Edt_BackupServer->Enabled());
    EXPECT_FALSE(page->Edt_AccountSecret->Enabled());
}

// Enterprise: the RADIUS row first (the secret only when retyped), then the
// table twice; a failed RADIUS write stops it.
TEST_F(MultiSsidPageTest, EnterpriseWritesTheRadiusRowFirstAndStopsWhenItFails) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    pagetest::Pick(page->CB_SSIDSecurityMode, "WPA-Enterprise");
    EXPECT_EQ(page->Edt_RadiusServer->Text(), "192.168.0.50");
    Add(*page);
    Pdus sets = Sets();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0], "dot11MssidRADIUSServer=192.168.0.50 dot11MssidRADIUSPort=1812");
    EXPECT_NE(sets[1].find("dot11MssidAuthentication=7"), std::string::npos);
    EXPECT_EQ(sets[1], sets[2]);

    // The hidden test button writes the same RADIUS rows again.
    Choose(*page, 1);
    Control("clearlog");
    page->BT_Test->Click();
    EXPECT_EQ(Sets(), (Pdus{"dot11MssidRADIUSServer=192.168.0.50 dot11MssidRADIUSPort=1812"}));

    Choose(*page, 1);
    Control("error " + pagetest::DeviceOid("E.3.3.4.1.2.1.2") + " genErr");
    Add(*page);
    EXPECT_EQ(Logged("SET").size(), 1u);  // the refused RADIUS write only
    EXPECT_EQ(Status(*page).rfind(kRadiusNotSavedText, 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: RADIUS servers."), std::string::npos) << Status(*page);

    Choose(*page, 1);
    page->Edt_RadiusServer->SetText("0.0.0.0");
    Dialogs().ExpectBox("Error", kRadiusServerText, ui::Answer::Ok);
    Add(*page);
    EXPECT_TRUE(Logged("SET").empty());
}

// 802.1x: the RADIUS row with its key interval, the table twice, then the
// switches.
TEST_F(MultiSsidPageTest, Dot1xWritesRadiusTableAndSwitches) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    pagetest::Pick(page->CB_SSIDSecurityMode, "802.1x");
    page->Edt_RadiusSecret->SetText("newsecret");
    Add(*page);
    const Pdus sets = Sets();
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0], "dot11MssidRADIUSServer=192.168.0.50 dot11MssidRADIUSPort=1812 "
                       "dot11MssidRADIUSSecret=newsecret dot11MssidRadiusKeyUpdateInterval=3600");
    EXPECT_EQ(sets[1], "dot11MssIndividualState=1 dot11MssidSsid=guest dot11MssidSuppress=0 "
                       "dot11MssidAuthentication=10 dot11MssidWmm=0");
    EXPECT_EQ(sets[3], "dot11MssidState=1 dot11MssidPriorityState=0");
}

// A stored security the page cannot show is not written back unless the
// user changes it.
TEST_F(MultiSsidPageTest, UnshownSecurityIsKeptUnlessChanged) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 3);
    page->Ed_SSID->SetText("shared2");
    Add(*page);
    EXPECT_EQ(Sets(), Pdus{"dot11MssIndividualState=1 dot11MssidSsid=shared2 dot11MssidSuppress=0 dot11MssidWmm=0"});
    EXPECT_EQ(Value(Row("5", 3)), "2");
}

TEST_F(MultiSsidPageTest, PrimaryWritesOnlyItsPriority) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Dialogs().ExpectBox("Warning", kNotChangedText, ui::Answer::Ok);
    Add(*page);
    EXPECT_TRUE(Logged("SET").empty());
    page->Chk_MultiPri->SetChecked(true);
    pagetest::Pick(page->Cbox_Priority, "5");
    Add(*page);
    EXPECT_EQ(Sets(), Pdus{"dot11MssidPriority=5"});
    EXPECT_EQ(Value(Row("16", 0)), "5");
}

// The primary SSID's priority goes to the primary's own row: after the page
// moved the Index combo back to "Primary SSID" itself (unticking Multi-SSID),
// the hidden selection and the shown values followed it; a combo moved
// without its change handler leaves the shown entry without its row, and
// nothing is written.
TEST_F(MultiSsidPageTest, ThePrimarysPriorityGoesToItsOwnRowWhateverMovedTheIndexCombo) {
    struct Case {
        const char* how;
        std::function<void(TFM_MultiSSIDNewForm&)> back;  // from SSID 3 to "Primary SSID"
        Pdus sets;
        const char* status;
    } const cases[] = {
        {"the page, unticking and ticking Multi-SSID again",
         [](TFM_MultiSSIDNewForm& page) {
             page.IfEnabMuSSID->SetChecked(false);
             page.IfEnabMuSSID->SetChecked(true);
         },
         {pagetest::DeviceOid(Row("16", 0)) + "=integer:5"},
         "Get OK!"},
        {"the combo set without its handler",
         [](TFM_MultiSSIDNewForm& page) { pagetest::Select(page.CB_Index, "Primary SSID"); },
         {},
         kSaveFailText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
        ASSERT_TRUE(Settle(*page));
        Choose(*page, 3);
        ASSERT_EQ(page->Ed_SSID->Text(), "shared");
        c.back(*page);
        EXPECT_EQ(page->CB_Index->Text(), "Primary SSID");
        page->Chk_MultiPri->SetChecked(true);
        pagetest::Pick(page->Cbox_Priority, "5");
        Control("clearlog");
        page->AddButton->Click();
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(Logged("SET"), c.sets);
        EXPECT_EQ(Status(*page), c.status);
        EXPECT_EQ(Value(Row("16", 3)), "0") << "SSID 3's priority stays";
        SetValue(Row("16", 0), "0");
    }
}

// Delete is offered only while a listed SSID other than the primary one is
// chosen: not at opening, not once the list was rebuilt by another Index.
TEST_F(MultiSsidPageTest, DeleteIsEnabledOnlyWhileAListedSsidIsChosen) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    EXPECT_FALSE(page->DelButton->Enabled());
    page->LV_MultiSSID_User->Item(2)->SetSelected(true);
    EXPECT_EQ(page->CB_Index->Text(), "SSID 3");
    EXPECT_TRUE(page->DelButton->Enabled());
    Choose(*page, 2);
    EXPECT_EQ(page->LV_MultiSSID_User->Selected(), nullptr);
    EXPECT_FALSE(page->DelButton->Enabled());
    page->LV_MultiSSID_User->Item(0)->SetSelected(true);
    EXPECT_FALSE(page->DelButton->Enabled()) << "the primary SSID";
    Control("clearlog");
    page->DelButton->Click();
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(MultiSsidPageTest, DeleteWritesStateZeroAfterTheQuestion) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    page->LV_MultiSSID_User->Item(1)->SetSelected(true);
    EXPECT_EQ(page->CB_Index->Text(), "SSID 1");
    EXPECT_TRUE(page->DelButton->Enabled());
    Control("clearlog");
    Dialogs().ExpectBox("Warning", kDeleteQuestionText, ui::Answer::Cancel);
    page->DelButton->Click();
    EXPECT_TRUE(Logged("SET").empty());
    Dialogs().ExpectBox("Warning", kDeleteQuestionText, ui::Answer::Ok);
    page->DelButton->Click();
    Settle(*page);
    EXPECT_EQ(Sets(), Pdus{"dot11MssIndividualState=0"});
    EXPECT_EQ(Value(Row("2", 1)), "0");
    EXPECT_EQ(Listed(*page).size(), 2u);

    // A refused delete is named as the delete's failure.
    Control("error " + pagetest::DeviceOid(Row("2", 3)) + " genErr");
    page->LV_MultiSSID_User->Item(1)->SetSelected(true);
    Dialogs().ExpectBox("Warning", kDeleteQuestionText, ui::Answer::Ok);
    page->DelButton->Click();
    Settle(*page);
    EXPECT_EQ(Status(*page).rfind(kDeleteFailText, 0), 0u) << Status(*page);
    EXPECT_EQ(Value(Row("2", 3)), "1");
}

// An Add is taken at once and the walk that follows lists the SSIDs again;
// a second Add while that walk runs is refused with nothing sent: the SSID
// it would write is not listed yet. The list ends with each SSID once, in order, and
// the new-key notice comes once.
TEST_F(MultiSsidPageTest, AnAddWhileTheListIsWalkedIsRefusedAndTheListEndsWhole) {
    SetValue(Row("17", 1), "1");  // SSID 1 changes its key periodically
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 2);
    page->Ed_SSID->SetText("two");
    Dialogs().ExpectBox("Warning", kNewKeyText, ui::Answer::Ok);
    Control("clearlog");
    page->AddButton->Click();
    EXPECT_EQ(Sets().size(), 2u);
    ASSERT_TRUE(page->MssidTableRequest->busy);
    Control("clearlog");
    page->CB_Index->SetItemIndex(5);
    page->Ed_SSID->SetText("five");
    page->AddButton->Click();
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), kSaveFailText);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Status(*page), kSaveFailText) << "the refusal stays after the walk";
    ASSERT_EQ(page->MulSSIDListView->ItemCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(page->MulSSIDListView->Item(i)->SubItem(0), std::to_string(i + 1));
    EXPECT_EQ(Listed(*page).size(), 4u);
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

// The warning is due at the first enabling in WDS after the program starts,
// and again at the next opening.
TEST_F(MultiSsidPageTest, ApModeWarningAcrossOpenings) {
    SetValue(kApMode, "3");
    for (int opening = 0; opening < 2; ++opening) {
        Dialogs().ExpectBox("Warning", kApModeWarningText, ui::Answer::Ok);
        pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(Dialogs().PendingCount(), 0u);
    }
    SetValue(kApMode, "2");  // WDS With Ap: never
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Control("clearlog");
    page->ApplyBtn->Click();
    EXPECT_EQ(Sets(), Pdus{"dot11MssidState=1 dot11MssidPriorityState=0"});
    EXPECT_EQ(Status(*page), "Save OK!");
}

TEST_F(MultiSsidPageTest, SaveInWdsSwitchesToAccessPointAndAFailedWalkFreesSave) {
    SetValue(kApMode, "3");
    Dialogs().ExpectBox("Warning", kApModeWarningText, ui::Answer::Ok);
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    page->ApplyBtn->SetEnabled(false);
    VkSNMPError failed;
    failed.code = VK_ERR_TIMEOUT;
    page->OnMssidTableGetDone(&failed);
    EXPECT_TRUE(page->ApplyBtn->Enabled());
    Control("clearlog");
    page->ApplyBtn->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Sets(), (Pdus{"dot11ApMode=1", "dot11MssidState=1 dot11MssidPriorityState=0"}));
    EXPECT_EQ(Value(kMultiSsid), "1");
}

// A cipher or a key-change start time the lists cannot show is shown as no
// choice, named in the status line and kept by Add: renaming the SSID writes
// neither. Picking an hour writes the start time with the minute shown.
struct UnlistedCipherCase {
    const char* name;
    const char* apMode;
    const char* cipher;     // SSID 1's stored cipher
    const char* rekey;      // its key change: 0 manual, 1 periodic
    const char* startTime;  // its stored start time, as the simulator spells it
    const char* hourShown;  // the hour list's text ("" no choice)
    std::string unshown;    // named in the status line once chosen
};

void PrintTo(const UnlistedCipherCase& c, std::ostream* out) { *out << c.name; }

// Named by the labels of the lists the user picks them in, with the values
// the device holds.
const std::string kCipherNamed = "Cipher Type: ";
const std::string kStartTimeNamed = "Activated From";

std::vector<UnlistedCipherCase> UnlistedCipherCases() {
    return {
        {"TKIP under WDS With Ap", "2", "3", "0", "00:00", "00", kCipherNamed + "tkip"},
        {"WEP under Access Point", "1", "4", "0", "00:00", "00", kCipherNamed + "wep"},
        {"a one-digit hour", "1", "2", "1", "9:30", "09", ""},
        {"an hour and minute the lists lack", "1", "2", "1", "24:61", "", kStartTimeNamed + ": 24:61"},
        {"an empty start time", "1", "2", "1", "\"\"", "", kStartTimeNamed},
        {"a colon alone", "1", "2", "1", ":", "", kStartTimeNamed + ": :"},
    };
}

class MultiSsidUnlistedCipherTest : public MultiSsidPageTest,
                                    public ::testing::WithParamInterface<UnlistedCipherCase> {};

TEST_P(MultiSsidUnlistedCipherTest, ACipherOrStartTimeTheListsLackIsKeptByAdd) {
    const std::string cipher = "dot11MssidCipherType";
    const std::string startTime = "dot11MssidAutoRekeyStartTime";
    const UnlistedCipherCase& c = GetParam();
    SetValue(kApMode, c.apMode);
    SetValue(Row("10", 1), c.cipher);
    SetValue(Row("17", 1), c.rekey);
    SetValue(Row("19", 1), c.startTime);
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    EXPECT_EQ(page->CB_TimeHour->Text(), c.hourShown);
    if (c.unshown.empty())
        EXPECT_EQ(Status(*page).find(NotUnderstoodPrefix), std::string::npos) << Status(*page);
    else
        EXPECT_EQ(Status(*page), NotUnderstoodPrefix + c.unshown);
    page->Ed_SSID->SetText("renamed");
    if (std::string(c.rekey) == "1") Dialogs().ExpectBox("Warning", kNewKeyText, ui::Answer::Ok);
    Add(*page);
    const Pdus sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find("dot11MssidSsid=renamed"), std::string::npos) << sets[0];
    if (c.unshown.rfind(kCipherNamed, 0) == 0) {
        EXPECT_EQ(sets[0].find(cipher + "="), std::string::npos) << sets[0];
    }
    EXPECT_EQ(sets[0].find(startTime + "="), std::string::npos) << sets[0];
    EXPECT_EQ(Value(Row("10", 1)), c.cipher);
    EXPECT_EQ(Value(Row("19", 1)), c.startTime);
}

INSTANTIATE_TEST_SUITE_P(Rows, MultiSsidUnlistedCipherTest, ::testing::ValuesIn(UnlistedCipherCases()),
                         [](const auto& info) { return support::CaseName(info.param.name); });

// Picked: the hour goes with the minute the list shows.
TEST_F(MultiSsidPageTest, APickedHourIsWrittenWithTheMinuteShown) {
    SetValue(Row("17", 1), "1");
    SetValue(Row("19", 1), "9:30");
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    pagetest::Pick(page->CB_TimeHour, "10");
    Dialogs().ExpectBox("Warning", kNewKeyText, ui::Answer::Ok);
    Add(*page);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_NE(Sets()[0].find("dot11MssidAutoRekeyStartTime=10:30"), std::string::npos) << Sets()[0];
}

// A WPA security chosen anew needs a cipher of the list: the stored one the
// list lacks is not carried over into it.
TEST_F(MultiSsidPageTest, ANewWpaSecurityWithoutACipherIsRefused) {
    SetValue(Row("10", 3), "4");  // SSID 3 (shared key) stores the WEP cipher
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 3);
    pagetest::Pick(page->CB_SSIDSecurityMode, "WPA-Personal");
    EXPECT_EQ(page->CB_CipherType->ItemIndex(), -1);
    page->Ed_Passphrase->SetText("goodphrase");
    page->Ed_ConfirmPass->SetText("goodphrase");
    Dialogs().ExpectBox("Warning", kCipherChoiceText, ui::Answer::Ok);
    Add(*page);
    EXPECT_TRUE(Logged("SET").empty());
    pagetest::Pick(page->CB_CipherType, "AES");
    Add(*page);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_NE(Sets()[0].find("dot11MssidCipherType=2"), std::string::npos) << Sets()[0];
}

// Without masking, every secret reads back as it is: one left as read is
// never written back, one retyped is.
struct UnmaskedSecretCase {
    std::string name;
    int ssid;
    const char* security;  // picked first ("" as stored)
    ui::Edit* TFM_MultiSSIDNewForm::*edit;
    ui::Edit* TFM_MultiSSIDNewForm::*confirm;
    const char* held;
    const char* retyped;
    const char* object;
    bool retype;
};

void PrintTo(const UnmaskedSecretCase& c, std::ostream* out) { *out << c.name; }

std::vector<UnmaskedSecretCase> UnmaskedSecretCases() {
    const UnmaskedSecretCase secrets[] = {
        {"WEP key", 2, "", &TFM_MultiSSIDNewForm::Ed_Key, &TFM_MultiSSIDNewForm::Ed_ConfirmKey, "abcde", "fghij",
         "dot11MssidWepKey=", false},
        {"pass phrase", 1, "", &TFM_MultiSSIDNewForm::Ed_Passphrase, &TFM_MultiSSIDNewForm::Ed_ConfirmPass,
         "guestpass1", "newphrase9", "dot11MssidPassPhrase=", false},
        {"RADIUS secret", 1, "WPA-Enterprise", &TFM_MultiSSIDNewForm::Edt_RadiusSecret, nullptr, "radsecret",
         "newsecret", "dot11MssidRADIUSSecret=", false},
    };
    std::vector<UnmaskedSecretCase> cases;
    for (const UnmaskedSecretCase& secret : secrets) {
        for (const bool retype : {false, true}) {
            cases.push_back(secret);
            cases.back().name += retype ? " retyped" : " left as read";
            cases.back().retype = retype;
        }
    }
    return cases;
}

class MultiSsidUnmaskedSecretTest : public MultiSsidPageTest,
                                    public ::testing::WithParamInterface<UnmaskedSecretCase> {
protected:
    MultiSsidUnmaskedSecretTest() : MultiSsidPageTest({"--fixture", Fixture("multissid")}) {}
};

TEST_P(MultiSsidUnmaskedSecretTest, SecretsReadUnmaskedAreWrittenOnlyWhenRetyped) {
    const UnmaskedSecretCase& c = GetParam();
    SetValue(Row("3", 2), "third");  // SSID 2: open system with a WEP key
    SetValue(Row("6", 2), "1");
    SetValue(Row("8", 2), "\"abcde\"");
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, c.ssid);
    if (*c.security) pagetest::Pick(page->CB_SSIDSecurityMode, c.security);
    ui::Edit* edit = (*page).*c.edit;
    EXPECT_EQ(edit->Text(), c.held) << "not masked";
    if (c.retype) {
        edit->SetText(c.retyped);
        if (c.confirm != nullptr) ((*page).*c.confirm)->SetText(c.retyped);
    }
    Add(*page);
    const Pdus sets = Sets();
    ASSERT_FALSE(sets.empty());
    std::string all;
    for (const std::string& set : sets) all += set + "\n";
    EXPECT_EQ(all.find(c.object + std::string(c.held)), std::string::npos) << all;
    EXPECT_EQ(all.find(c.object + std::string(c.retyped)) != std::string::npos, c.retype) << all;
}

INSTANTIATE_TEST_SUITE_P(Rows, MultiSsidUnmaskedSecretTest, ::testing::ValuesIn(UnmaskedSecretCases()),
                         [](const auto& info) { return support::CaseName(info.param.name); });

// An SSID write reads the RADIUS servers again: what the device holds now
// is what the page shows.
TEST_F(MultiSsidPageTest, AnSsidWriteReadsTheRadiusServersAgain) {
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    SetValue("E.3.3.4.1.2.1.2", "\"192.168.0.77\"");
    Choose(*page, 1);
    page->Ed_SSID->SetText("guest2");
    Add(*page);
    ASSERT_EQ(Sets().size(), 1u);
    const ui::ListItem* radius = page->RadiusServers.RowOfIndex("2");
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(page->RadiusRequest->ListCell(*radius, MultiSsidRadiusRow::Server), "192.168.0.77");
}

// A Save the device refuses says so, also once the walk that follows has
// ended; the switches keep what the user set and the list stays as it was.
TEST_F(MultiSsidPageTest, ARefusedSaveKeepsItsFailureTheInputsAndTheList) {
    for (const char* answer : {"genErr", "notWritable"}) {
        SCOPED_TRACE(answer);
        pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
        ASSERT_TRUE(Settle(*page));
        const Texts listed = Listed(*page);
        page->Chk_MultiPri->SetChecked(true);
        Control(std::string("sets ") + answer);
        Control("clearlog");
        page->ApplyBtn->Click();
        ASSERT_TRUE(Settle(*page));
        Control("sets answer");
        EXPECT_EQ(Logged("SET").size(), 1u);
        EXPECT_EQ(Status(*page).rfind(kSaveFailText, 0), 0u) << Status(*page);
        EXPECT_EQ(Status(*page).find("OK"), std::string::npos) << Status(*page);
        EXPECT_TRUE(page->Chk_MultiPri->Checked());
        EXPECT_TRUE(page->IfEnabMuSSID->Checked());
        EXPECT_EQ(Listed(*page), listed);
        EXPECT_TRUE(page->ApplyBtn->Enabled());
        EXPECT_EQ(Value("E.3.3.1.1.2.1"), "0");
    }
}

// Rows by their index: the SSIDs in use are rows 1, 2 and 4 (row 3 free
// between them); Delete writes the chosen SSID's own row, nothing else.
struct ChosenSsid {
    int listed;  // place in the visible list
    int ssid;
};

void PrintTo(const ChosenSsid& c, std::ostream* out) { *out << "SSID " << c.ssid; }

class MultiSsidDeleteTest : public MultiSsidPageTest, public ::testing::WithParamInterface<ChosenSsid> {};

TEST_P(MultiSsidDeleteTest, DeleteWritesTheChosenSsidsOwnRow) {
    const ChosenSsid& c = GetParam();
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    page->LV_MultiSSID_User->Item(c.listed)->SetSelected(true);
    Control("clearlog");
    Dialogs().ExpectBox("Warning", kDeleteQuestionText, ui::Answer::Ok);
    page->DelButton->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), Pdus{pagetest::DeviceOid(Row("2", c.ssid)) + "=integer:0"});
    for (int other : {0, 1, 3})
        if (other != c.ssid) {
            EXPECT_EQ(Value(Row("2", other)), "1") << other;
        }
}

INSTANTIATE_TEST_SUITE_P(Rows, MultiSsidDeleteTest, ::testing::Values(ChosenSsid{2, 3}, ChosenSsid{1, 1}),
                         [](const auto& info) { return "Ssid" + std::to_string(info.param.ssid); });

}  // namespace

namespace {

// With Multi-SSID off the page unticks and disables "Enable Priority" itself:
// a Save the user made no change for keeps the device's priority switch; once
// the user turns Multi-SSID off, the switch goes off with it.
TEST_F(MultiSsidPageTest, APriorityThePageUntickedItselfIsNotWritten) {
    SetValue("E.3.3.1.1.1.1", "0");
    SetValue("E.3.3.1.1.2.1", "1");
    {
        pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
        ASSERT_TRUE(Settle(*page));
        ASSERT_FALSE(page->Chk_MultiPri->Checked());
        Control("clearlog");
        page->ApplyBtn->Click();
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(Sets(), Pdus{"dot11MssidState=0"});
        EXPECT_EQ(Value("E.3.3.1.1.2.1"), "1");
    }
    SetValue("E.3.3.1.1.1.1", "1");
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    ASSERT_TRUE(page->Chk_MultiPri->Checked());
    page->IfEnabMuSSID->SetChecked(false);
    Control("clearlog");
    page->ApplyBtn->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Sets(), Pdus{"dot11MssidState=0 dot11MssidPriorityState=0"});
}

}  // namespace

namespace {

// Add writes the SSID table twice for every security but WPA-Personal:
// either write refused fails the press, names the write that was not taken,
// and stays in the status line after the walk that follows.
struct RefusedAddCase {
    std::string name;
    int ssid;
    std::function<void(TFM_MultiSSIDNewForm&)> choose;
    int refused;  // the table write refused: 1 or 2
};

void PrintTo(const RefusedAddCase& c, std::ostream* out) { *out << c.name; }

std::vector<RefusedAddCase> RefusedAddCases() {
    const RefusedAddCase securities[] = {
        {"Open System", 2, [](TFM_MultiSSIDNewForm& page) { page.Ed_SSID->SetText("open2"); }, 0},
        {"WEP", 2,
         [](TFM_MultiSSIDNewForm& page) {
             page.Ed_SSID->SetText("wep2");
             pagetest::Pick(page.CB_MssidEncryption, "Enabled");
             pagetest::Pick(page.CB_DefaultKey, "Second");
             page.Ed_Key->SetText("abcde");
             page.Ed_ConfirmKey->SetText("abcde");
         },
         0},
        {"WPA-Enterprise", 1,
         [](TFM_MultiSSIDNewForm& page) { pagetest::Pick(page.CB_SSIDSecurityMode, "WPA-Enterprise"); }, 0},
        {"802.1x", 1, [](TFM_MultiSSIDNewForm& page) { pagetest::Pick(page.CB_SSIDSecurityMode, "802.1x"); }, 0},
    };
    std::vector<RefusedAddCase> cases;
    for (const RefusedAddCase& security : securities) {
        for (const int refused : {1, 2}) {
            cases.push_back(security);
            cases.back().name += ", write " + std::to_string(refused) + " refused";
            cases.back().refused = refused;
        }
    }
    return cases;
}

class MultiSsidRefusedAddTest : public MultiSsidPageTest, public ::testing::WithParamInterface<RefusedAddCase> {};

TEST_P(MultiSsidRefusedAddTest, EitherRefusedTableWriteOfAnAddStaysAFailure) {
    const RefusedAddCase& c = GetParam();
    const std::string write = "SSID " + std::to_string(c.ssid) + " (write " + std::to_string(c.refused) + " of 2)";
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, c.ssid);
    c.choose(*page);
    Control("error " + pagetest::DeviceOid(Row("3", c.ssid)) + " genErr" + (c.refused == 2 ? " after 1" : ""));
    Add(*page);
    int tableWrites = 0;
    for (const std::string& set : Sets()) tableWrites += set.find("dot11MssidSsid=") != std::string::npos;
    EXPECT_EQ(tableWrites, 2) << "the other write still goes out";
    const std::string status = Status(*page);
    EXPECT_EQ(status.rfind(kSaveFailText, 0), 0u) << status;
    EXPECT_NE(status.find("Not written: " + write), std::string::npos) << status;
    EXPECT_EQ(status.find("OK"), std::string::npos) << status;
}

INSTANTIATE_TEST_SUITE_P(Rows, MultiSsidRefusedAddTest, ::testing::ValuesIn(RefusedAddCases()),
                         [](const auto& info) { return support::CaseName(info.param.name); });

// A visibility, WMM, priority or key-change start week the lists cannot show
// is shown as no choice, named by its field with the device's value, and
// kept by Add unless the user picks one.
struct UnlistedChoiceCase {
    const char* field;
    const char* column;
    const char* named;  // in the status line
    ui::ComboBox* TFM_MultiSSIDNewForm::*combo;
};

void PrintTo(const UnlistedChoiceCase& c, std::ostream* out) { *out << c.field; }

class MultiSsidUnlistedChoiceTest : public MultiSsidPageTest,
                                    public ::testing::WithParamInterface<UnlistedChoiceCase> {};

TEST_P(MultiSsidUnlistedChoiceTest, AChoiceTheListsLackIsNamedAndKept) {
    const UnlistedChoiceCase& c = GetParam();
    SetValue("E.3.3.1.1.2.1", "1");  // priority on: the priority list is shown and written
    SetValue(Row("17", 1), "1");     // periodic key change: the start week is shown
    const std::string held = std::string(c.named).substr(std::string(c.named).rfind(' ') + 1);
    SetValue(Row(c.column, 1), held);
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    Choose(*page, 1);
    EXPECT_EQ(((*page).*c.combo)->ItemIndex(), -1);
    EXPECT_NE(Status(*page).find(NotUnderstoodPrefix), std::string::npos) << Status(*page);
    EXPECT_NE(Status(*page).find(c.named), std::string::npos) << Status(*page);
    page->Ed_SSID->SetText("renamed");
    Dialogs().ExpectBox("Warning", kNewKeyText, ui::Answer::Ok);
    Add(*page);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_NE(Sets()[0].find("dot11MssidSsid=renamed"), std::string::npos) << Sets()[0];
    EXPECT_EQ(Value(Row(c.column, 1)), held);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MultiSsidUnlistedChoiceTest,
    ::testing::Values(
        UnlistedChoiceCase{"visibility", "4", "SSID Visibility: 7", &TFM_MultiSSIDNewForm::CB_SsidBroadcast},
        UnlistedChoiceCase{"WMM", "14", "WMM(Wi-Fi Multimedia): 7", &TFM_MultiSSIDNewForm::CB_WMM},
        UnlistedChoiceCase{"priority", "16", "Priority: 9", &TFM_MultiSSIDNewForm::Cbox_Priority},
        UnlistedChoiceCase{"start week", "18", "Activated From: 9", &TFM_MultiSSIDNewForm::CB_TimeWeek}),
    [](const auto& info) { return support::CaseName(info.param.field); });

}  // namespace

namespace {

// Multi-SSID read as a state the page does not understand (9) is kept until
// the user changes it. A Save the device took writes it on: the device holds
// what was written and the page understands it, so turning it off again is
// written and no status line names it. A Save the device refused changes
// nothing the page knows: the device still holds 9, and unticking the box
// back to what it showed for it keeps it.
class MultiSsidUnderstoodStateTest : public MultiSsidPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MultiSsidUnderstoodStateTest, AStateNotUnderstoodIsUnderstoodOnceASaveWroteIt) {
    const bool taken = GetParam();
    SetValue(kMultiSsid, "9");
    SetValue("E.3.3.1.1.2.1", "1");
    pagetest::OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
    ASSERT_TRUE(Settle(*page));
    ASSERT_FALSE(page->IfEnabMuSSID->Checked());
    ASSERT_NE(Status(*page).find("Enable Multi-SSID: 9"), std::string::npos) << Status(*page);
    page->IfEnabMuSSID->SetChecked(true);
    page->Chk_MultiPri->SetChecked(true);
    if (!taken) Control("sets genErr");
    Control("clearlog");
    page->ApplyBtn->Click();
    ASSERT_TRUE(Settle(*page));
    Control("sets answer");
    ASSERT_EQ(Sets(), Pdus{"dot11MssidState=1 dot11MssidPriorityState=1"});
    ASSERT_EQ(Value(kMultiSsid), taken ? "1" : "9");

    page->IfEnabMuSSID->SetChecked(false);
    Control("clearlog");
    page->ApplyBtn->Click();
    ASSERT_TRUE(Settle(*page));
    const std::string status = Status(*page);
    if (taken) {
        EXPECT_EQ(Sets(), Pdus{"dot11MssidState=0 dot11MssidPriorityState=0"});
        EXPECT_EQ(Value(kMultiSsid), "0");
        EXPECT_EQ(status, "Get OK!") << "the walk after the Save ended with everything understood";
    } else {
        for (const std::string& set : Sets()) EXPECT_EQ(set.find("dot11MssidState="), std::string::npos) << set;
        EXPECT_EQ(Value(kMultiSsid), "9");
        EXPECT_NE(status.find("Enable Multi-SSID: 9"), std::string::npos) << status;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstSave, MultiSsidUnderstoodStateTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Taken" : "Refused"); });

}  // namespace
