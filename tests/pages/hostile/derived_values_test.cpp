// A rule that derives a switch from another setting writes it only over a
// value the page read and understood. Each page's switch is read as the
// device may hold it: a value of another type (a text "1" where the device
// keeps a number), a number outside its list, or a valid value. Save is
// pressed in a state where the rule applies: a switch not understood goes
// out in no SET, the write journal holds no value of it and the device
// keeps it, while the rest of the write reaches the device and the page
// says it succeeded; a valid switch is written as the rule says (so the
// rule's path is taken). Where the setting the rule is worked out from was
// itself not understood, the rule decides nothing: even a valid switch is
// kept as the device holds it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pages/common/write_journal.h"
#include "pages/maintenance/time_page.h"
#include "pages/maintenance/time_page_rules.h"
#include "pages/wireless/multissid_page.h"
#include "pages/wireless/performance_page.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "tests/pages/page_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;

// How the device holds the switch the rule derives.
struct Held {
    const char* name;
    const char* line;  // the fixture line that gives the switch that value ("%s": its OID)
    bool understood;
};

const Held kHeld[] = {
    {"a text where a number belongs", "retype %s string \"1\"", false},
    {"a number outside its list", "%s 9", false},
    {"a valid value", "%s 1", true},
};

class DerivedValuesTest;

// A page's rule: the device state it starts from, the switch the rule
// derives and the value it writes, a setting of the same PDU with the value
// it must reach the device with, and the presses.
struct RulePage {
    const char* name;
    const char* setup;  // fixture lines
    const char* switchOid;
    const char* object;  // the switch's name in the journal
    const char* rule;
    const char* derived;  // as the SET log gives it ("integer:0"); null: the valid switch is not derived
    const char* carriedOid;  // null: the write has nothing else to send, and sends nothing
    const char* carried;     // as the SET log gives it
    void (*saveAfterChange)(DerivedValuesTest&);
};

std::string WithOid(const char* line, const char* oid) {
    std::string text = line;
    text.replace(text.find("%s"), 2, oid);
    return text;
}

class DerivedValuesTest : public pagetest::PageTest {
public:
    // Multi-SSID on; the user turns it off, which turns "Enable Priority" off.
    static void MultiSsidTurnedOff(DerivedValuesTest& test) {
        WarnApModeOnEnable = false;
        OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
        ASSERT_TRUE(test.Settle(*page));
        ASSERT_TRUE(page->IfEnabMuSSID->Checked());
        page->IfEnabMuSSID->SetChecked(false);
        test.Press(*page, page->ApplyBtn, nullptr);  // the page reads again after Save and says so
    }

    // Multi-SSID read as a state the page does not understand: its box shows
    // off, and a write keeps the state. The page lets "Enable Priority" into
    // a write once the Multi-SSID box changed since the switches were last
    // taken (HeldSwitch); taken here while the box showed on, as a Save that
    // wrote it on leaves them, the next Save carries the priority, and only
    // the rule's sources keep it from being turned off by a state the page
    // never understood.
    static void SavedOverAMultiSsidStateNotUnderstood(DerivedValuesTest& test) {
        WarnApModeOnEnable = false;
        OpenedPage<TFM_MultiSSIDNewForm> page(FM_MultiSSIDNewForm);
        ASSERT_TRUE(test.Settle(*page));
        ASSERT_FALSE(page->IfEnabMuSSID->Checked());
        page->IfEnabMuSSID->SetChecked(true);
        page->TakePriority();
        page->IfEnabMuSSID->SetChecked(false);
        ASSERT_TRUE(page->Priority.Written()) << "the Save carries the priority";
        test.Press(*page, page->ApplyBtn, nullptr);
    }

    // By NTP in a zone with daylight saving; the user picks one without it.
    static void ZonePickedWithoutDaylightSaving(DerivedValuesTest& test) {
        OpenedPage<TFM_Time> page(FM_Time);
        ASSERT_TRUE(test.Settle(*page));
        ASSERT_TRUE(page->CheckBox_NTP->Checked());
        pagetest::Pick(page->CB_TimeZone, "(GMT+09:00) Osaka, Sapporo, Tokyo");
        test.Press(*page, page->Btn_Apply, TimeSetOkText);
    }

    // By NTP in a zone without daylight saving: the page clears the switch
    // itself, and Save is pressed untouched.
    static void UntouchedInAZoneWithoutDaylightSaving(DerivedValuesTest& test) {
        OpenedPage<TFM_Time> page(FM_Time);
        ASSERT_TRUE(test.Settle(*page));
        ASSERT_TRUE(page->CheckBox_NTP->Checked());
        test.Press(*page, page->Btn_Apply, TimeSetOkText);
    }

    // By NTP in a zone the page does not understand; the user turns NTP
    // off, and the page clears the switch.
    static void NtpTurnedOffInAZoneNotUnderstood(DerivedValuesTest& test) {
        OpenedPage<TFM_Time> page(FM_Time);
        ASSERT_TRUE(test.Settle(*page));
        ASSERT_EQ(page->CB_TimeZone->ItemIndex(), -1);
        page->CheckBox_NTP->SetChecked(false);
        test.Press(*page, page->Btn_Apply, TimeSetOkText);
    }

    // In a mode with 802.11n; the user picks one without it, which turns
    // Short GI off.
    static void ModeWithout80211nPicked(DerivedValuesTest& test) {
        OpenedPage<TFM_Performace> page(FM_Performace);
        ASSERT_TRUE(test.Settle(*page));
        pagetest::Pick(page->CB_WMode1, "Mixed 802.11g and 802.11b");
        test.Press(*page, page->Bt_Apply_a, "Save OK!");
    }

protected:
    // okText: what the status line begins with after the press (null: not judged).
    template <class Page>
    void Press(Page& page, ui::Button* button, const char* okText) {
        button->Click();
        ASSERT_TRUE(Settle(page));
        if (okText != nullptr) {
            EXPECT_EQ(Status(page).rfind(okText, 0), 0u) << Status(page);
        }
    }

    void Judge(const RulePage& page, const Held& held) {
        SCOPED_TRACE(std::string(page.name) + ", the switch read as " + held.name);
        const std::string fixture = folder_.Path() + "/derived.txt";
        std::ofstream(fixture) << page.setup << WithOid(held.line, page.switchOid) << "\n";
        RestartSim({"--fixture", fixture});
        ASSERT_TRUE(Started());
        const std::string before = Value(page.switchOid);
        ClearSentValues();
        Control("clearlog");
        page.saveAfterChange(*this);
        const std::vector<std::string> sets = Logged("SET");
        if (page.carriedOid != nullptr) {
            EXPECT_EQ(Varbinds(sets, page.carriedOid),
                      std::vector<std::string>{DeviceOid(page.carriedOid) + "=" + page.carried})
                << "the write went out with its other settings";
        } else {
            EXPECT_EQ(sets, std::vector<std::string>{}) << "nothing of the write was the page's to send";
        }
        const std::vector<SentValue> journal = JournalOf(page.object);
        if (held.understood && page.derived != nullptr) {
            EXPECT_EQ(Varbinds(sets, page.switchOid),
                      std::vector<std::string>{DeviceOid(page.switchOid) + "=" + page.derived});
            ASSERT_EQ(journal.size(), 1u);
            EXPECT_EQ(journal[0].kind, SentKind::Derived);
            EXPECT_EQ(journal[0].rule, page.rule);
        } else {
            EXPECT_EQ(Varbinds(sets, page.switchOid), std::vector<std::string>{});
            EXPECT_EQ(journal.size(), 0u);
            EXPECT_EQ(Value(page.switchOid), before);
        }
    }

private:
    // The varbinds of the object (E.-form OID) in the logged PDUs.
    static std::vector<std::string> Varbinds(const std::vector<std::string>& pdus, const std::string& oid) {
        std::vector<std::string> found;
        const std::string name = DeviceOid(oid) + "=";
        for (const std::string& pdu : pdus)
            for (size_t at = pdu.find(name); at != std::string::npos; at = pdu.find(name, at + 1))
                found.push_back(pdu.substr(at, pdu.find(' ', at) - at));
        return found;
    }
    static std::vector<SentValue> JournalOf(const std::string& object) {
        std::vector<SentValue> found;
        for (const SentValue& value : SentValues())
            if (value.object == object) found.push_back(value);
        return found;
    }

    support::TempFolder folder_;
};

const RulePage kPages[] = {
    {"Multi-SSID turned off", "E.3.3.1.1.1.1 1\n", "E.3.3.1.1.2.1", "dot11MssidPriorityState",
     "Multi-SSID off turns priority off", "integer:0", "E.3.3.1.1.1.1", "integer:0",
     DerivedValuesTest::MultiSsidTurnedOff},
    // The zone goes out in the PDU of the switch: a switch the device
    // refused for its type would take the zone down with it.
    {"Time and Date, a zone without daylight saving picked", "E.4.8.5.0 1\nE.4.8.2.0 27\n", "E.4.8.3.0",
     "sntpDayLightSaving", "a time zone without daylight saving writes daylight saving off", "integer:0",
     "E.4.8.2.0", "integer:62", DerivedValuesTest::ZonePickedWithoutDaylightSaving},
    // A valid switch the page cleared itself is not written either.
    {"Time and Date untouched, in a zone without daylight saving", "E.4.8.5.0 1\nE.4.8.2.0 1\n", "E.4.8.3.0",
     "sntpDayLightSaving", "a time zone without daylight saving writes daylight saving off", nullptr,
     "E.4.8.5.0", "integer:1", DerivedValuesTest::UntouchedInAZoneWithoutDaylightSaving},
    {"Performance, a mode without 802.11n picked", "", "E.2.1.3.3.1.1.1.32.1", "dot11ShortGI",
     "Short GI is off in a mode without 802.11n", "integer:0", "E.2.1.3.3.1.1.1.16.1", "integer:3",
     DerivedValuesTest::ModeWithout80211nPicked},
    // The rule is worked out from the zone: one not understood decides nothing.
    {"Time and Date, NTP turned off in a zone not understood", "E.4.8.5.0 1\nE.4.8.2.0 99\n", "E.4.8.3.0",
     "sntpDayLightSaving", "a time zone without daylight saving writes daylight saving off", nullptr,
     "E.4.8.5.0", "integer:0", DerivedValuesTest::NtpTurnedOffInAZoneNotUnderstood},
    // The rule is worked out from the Multi-SSID state: one not understood
    // turns no priority off.
    {"Multi-SSID saved off over a state not understood", "E.3.3.1.1.1.1 9\n", "E.3.3.1.1.2.1",
     "dot11MssidPriorityState", "Multi-SSID off turns priority off", nullptr, nullptr, nullptr,
     DerivedValuesTest::SavedOverAMultiSsidStateNotUnderstood},
};

TEST_F(DerivedValuesTest, ARuleWritesItsSwitchOnlyOverAValueUnderstood) {
    for (const RulePage& page : kPages)
        for (const Held& held : kHeld) Judge(page, held);
}

}  // namespace
