// How every page loads: its groups read in order, a silent device stopping
// the load at the first read it does not answer, and what the status line
// says of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QTimer>

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "pages/common/page_groups.h"
#include "pages/common/status_sentences.h"
#include "platform/os/clock.h"
#include "shell/device_liveness.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "shell/mib_tables.h"
#include "tests/pages/page_test_support.h"

namespace {

class PageGroupsTest : public pagetest::PageTest {
protected:
    PageGroupsTest() : form(new ui::Form(nullptr)), groupsHolder(std::make_unique<PageGroups>(form)), groups(*groupsHolder) {
        MakeGroups();
    }
    // Groups talk to the simulator running when they are made.
    void MakeGroups() {
        groups.Make(first, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
        groups.Make(second, {"band", VarsDot11Band, MVT_SV, 0, Seconds(2)});
        groups.Make(third, {"AP mode", VarsDot11ApMode, MVT_SV, 0, Seconds(2)});
        first->BindEdits(LanAddressRow::Address, "%s", new ui::Edit(form));
    }
    ~PageGroupsTest() override {
        groupsHolder.reset();  // as a page's groups go before its controls
        delete form;
    }

    // The user stops a wait for a read the device leaves unanswered, which
    // makes the device known silent; the probe (played here) then finds it
    // answering. Returns once the clock has moved past the stop, so that
    // every read after it is sent after it.
    void StopAnEarlierWait() {
        third->request.timeout = Seconds(100);
        QTimer stop;
        QObject::connect(&stop, &QTimer::timeout, [] {
            if (snmpengine::ExchangeWaiting()) snmpengine::StopWaiting();
        });
        stop.start(5);
        groups.BeginLoad();
        EXPECT_FALSE(groups.Read(*third));
        stop.stop();
        EXPECT_TRUE(DeviceKnownSilent()) << "the stopped read was judged";
        NoteProbeOutcome(true);
        const uint64_t stoppedAt = os::TickCount();
        while (os::TickCount() == stoppedAt) {
        }
    }

    // Reads the three groups as a load does; how many GETs reached the device.
    size_t Load() {
        Control("clearlog");
        groups.BeginLoad();
        for (VkSNMPRequest2Edits* group : {first, second, third}) groups.Read(*group);
        return Logged("GET").size();
    }

    ui::Form* form;
    std::unique_ptr<PageGroups> groupsHolder;
    PageGroups& groups;
    VkSNMPRequest2Edits* first = nullptr;
    VkSNMPRequest2Edits* second = nullptr;
    VkSNMPRequest2Edits* third = nullptr;
};

TEST_F(PageGroupsTest, ALoadReadsEveryGroupAndSaysNothing) {
    EXPECT_EQ(Load(), 3u);
    EXPECT_EQ(groups.LoadText(), "");
    for (VkSNMPRequest2Edits* group : {first, second, third}) EXPECT_TRUE(groups.WasRead(*group));
}

TEST_F(PageGroupsTest, ASilentDeviceStopsTheLoadAtTheFirstUnansweredRead) {
    Control("down");
    Load();
    EXPECT_TRUE(groups.Silent());
    EXPECT_EQ(groups.LoadText(), DeviceSilentFrom("LAN settings"));
    EXPECT_EQ(groups.Unread(), (std::vector<std::string>{"LAN settings", "band", "AP mode"}));
    for (VkSNMPRequest2Edits* group : {first, second, third}) EXPECT_FALSE(groups.WasRead(*group));
    Control("up");
    Control("clearlog");
    groups.BeginLoad();
    EXPECT_TRUE(groups.Read(*first));
    EXPECT_EQ(Logged("GET").size(), 1u) << "a new load asks again";
}

// A load that begins with the device known not to serve the module reads
// nothing and says what is known: silence, or the device's refusal with the
// probe's failure (a wrong SNMPv3 pass phrase is no silence).
TEST_F(PageGroupsTest, ALoadAgainstADeviceKnownNotToServeSaysWhatIsKnownOfIt) {
    const std::string authFailure = "(SNMPv3USM) Authentication failure!";
    struct Case {
        const char* label;
        int code;  // of the probe's failure
        std::string text;
    } const cases[] = {
        {"silent", VK_ERR_TIMEOUT, MessageText(VK_ERR_TIMEOUT)},
        {"refusing", -1, authFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NoteProbeFailure(c.code, c.text);
        EXPECT_EQ(Load(), 0u);
        const std::string text = groups.LoadText();
        if (c.code == VK_ERR_TIMEOUT) {
            EXPECT_EQ(text, DeviceKnownSilentText);
        } else {
            EXPECT_NE(text.find(authFailure), std::string::npos) << text;
            EXPECT_EQ(text.find("does not answer"), std::string::npos) << text;
        }
        EXPECT_EQ(groups.FailureText("page's own"), text);
    }
    ForgetDeviceLiveness();
}

// A read left unanswered ends the load only when that shows the device
// silent (device_liveness.h). Where the main window follows the device and
// its probe judges, a read whose wait is shorter than the probe's only asks
// the probe: the load goes on and names that group as not read, also after
// the user stopped an earlier wait (before the load began). The
// probe's silence (which ends the wait under way), the time-out itself
// where nothing probes or nothing follows the device, and a wait the user
// stopped (even on a device that answered something meanwhile) end it. The
// device's clock is left alone: the first group is given a short time-out
// of its own, the others wait as long as a page's reads, which an answering
// simulator never reaches.
TEST_F(PageGroupsTest, AnUnansweredReadEndsTheLoadOnlyWhenItShowsTheDeviceSilent) {
    ASSERT_TRUE(Started());
    enum class Judge { nothingFollows, nothingProbes, probeAnswers, stoppedBefore, probeFindsSilent, userStops };
    const std::string notReadFirst = std::string(NotReadPrefix) + "LAN settings";
    const struct {
        const char* label;
        Judge judge;
        bool secondRead, thirdRead;
        std::string text;
        int probes;              // how often the probe was asked
    } cases[] = {
        {"nothing follows the device", Judge::nothingFollows, false, false, DeviceSilentFrom("LAN settings"), 0},
        {"nothing probes", Judge::nothingProbes, false, false, DeviceSilentFrom("LAN settings"), 0},
        {"the probe finds the device answering", Judge::probeAnswers, true, true, notReadFirst, 1},
        {"the user stopped a wait before the load", Judge::stoppedBefore, true, true, notReadFirst, 1},
        {"the probe finds the device silent", Judge::probeFindsSilent, false, false,
         JoinSentences({DeviceSilentFrom("band"), notReadFirst}), 1},
        {"the user stops the wait", Judge::userStops, false, false, DeviceSilentFrom("LAN settings"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int probes = 0;
        if (c.judge != Judge::nothingFollows) FollowDevice();
        // The device leaves every request unanswered from now on; one the
        // probe finds answering answers again as it is asked.
        if (c.judge != Judge::nothingFollows && c.judge != Judge::nothingProbes) {
            SetProbeListener([&] {
                ++probes;
                if (c.judge == Judge::probeAnswers || c.judge == Judge::stoppedBefore) {
                    EXPECT_TRUE(Sim().Control("drop 0").ok);
                }
            });
        }
        // A user's stop waits for a read that would wait long; the others
        // end the first read after a second.
        first->request.timeout = c.judge == Judge::userStops ? Seconds(100) : Seconds(1);
        second->request.timeout = Seconds(100);
        third->request.timeout = Seconds(100);
        // What acts while a read waits: the probe's silence ends the wait as
        // the main window does; the user stops it after the probe's answer
        // came in meanwhile.
        bool acted = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (acted || !snmpengine::ExchangeWaiting()) return;
            if (c.judge == Judge::probeFindsSilent && probes > 0) {
                acted = true;
                NoteProbeOutcome(false);
                snmpengine::StopWaiting();
            } else if (c.judge == Judge::userStops) {
                acted = true;
                NoteDeviceAnswered(os::TickCount());
                snmpengine::StopWaiting();
            }
        });
        watch.start(5);
        ASSERT_TRUE(Sim().Control("drop 1000").ok);  // not Control(): the device's clock stays whole
        if (c.judge == Judge::stoppedBefore) StopAnEarlierWait();
        Load();
        watch.stop();
        ASSERT_TRUE(Sim().Control("drop 0").ok);
        EXPECT_EQ(acted, c.judge == Judge::probeFindsSilent || c.judge == Judge::userStops);
        EXPECT_FALSE(groups.WasRead(*first));
        EXPECT_EQ(groups.WasRead(*second), c.secondRead);
        EXPECT_EQ(groups.WasRead(*third), c.thirdRead);
        EXPECT_EQ(groups.Silent(), !c.thirdRead);
        EXPECT_EQ(groups.LoadText(), c.text);
        EXPECT_EQ(probes, c.probes);
        SetProbeListener(nullptr);
        ForgetDeviceLiveness();
    }
}

TEST_F(PageGroupsTest, ARefusedReadIsNamedAndTheLoadGoesOn) {
    RestartSimWithout("dot11Band");
    MakeGroups();
    EXPECT_EQ(Load(), 3u) << "a device that answers is asked for every group";
    EXPECT_FALSE(groups.Silent());
    EXPECT_EQ(groups.Unread(), std::vector<std::string>{"band"});
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "band");
    EXPECT_TRUE(groups.WasRead(*third));
}

TEST_F(PageGroupsTest, ReadFailedAgainReadsOnlyWhatAnEarlierLoadMissed) {
    Control("down");
    Load();
    Control("up");
    Control("clearlog");
    groups.BeginLoad();
    groups.Read(*first);
    groups.ReadFailedAgain();
    EXPECT_EQ(Logged("GET").size(), 3u) << "the two groups the silent load missed, and the one read anew";
    for (VkSNMPRequest2Edits* group : {first, second, third}) EXPECT_TRUE(groups.WasRead(*group));
    EXPECT_EQ(groups.LoadText(), "");
}

TEST_F(PageGroupsTest, ARemovedGroupIsGoneAtOnceAndItsLateAnswerReachesNothing) {
    ASSERT_TRUE(Started());
    VkSNMPRequest2Edits* walk = nullptr;
    auto* shown = new ui::Edit(form);
    groups.Make(walk, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2), true});
    walk->BindEdits(LanAddressRow::Address, "%s", shown);
    bool answered = false;
    walk->OnGetDone = [&](VkSNMPRequest2Controls*, VkSNMPError*) { answered = true; };
    Control("delay 300");
    groups.BeginLoad();
    ASSERT_TRUE(groups.StartRead(*walk));
    // Removing it runs no message loop (nothing queued runs inside) and
    // leaves it sending nothing more.
    bool inRemove = false;
    bool ranInRemove = false;
    Later(0, [&] { ranInRemove = inRemove; });
    inRemove = true;
    groups.Remove(walk);
    inRemove = false;
    EXPECT_FALSE(ranInRemove) << "the removal waited for the answer";
    Control("delay 0");
    RunUntil([] { return false; }, 300);  // the answer arrives to nothing
    EXPECT_FALSE(answered);
    EXPECT_EQ(shown->Text(), "");
    // The next removal deletes what is no longer awaited; a group made in its
    // place reads as usual.
    VkSNMPRequest2Edits* again = nullptr;
    groups.Make(again, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
    groups.BeginLoad();
    EXPECT_TRUE(groups.Read(*again));
}

TEST_F(PageGroupsTest, AnAnsweredReadWithoutItsObjectCountsAsUnread) {
    ASSERT_TRUE(Started());
    RestartSimWithout("dot11ApMode");
    VkSNMPRequest2Edits* mode = nullptr;
    groups.Make(mode, {"AP mode", VarsDot11ApMode, MVT_SV, 0, Seconds(2), true});
    bool done = false;
    mode->OnGetDone = [&](VkSNMPRequest2Controls*, VkSNMPError*) { done = true; };
    groups.BeginLoad();
    ASSERT_TRUE(groups.StartRead(*mode));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(groups.WasRead(*mode));
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "AP mode");
}

TEST_F(PageGroupsTest, AGroupOfASharedTableUsesOnlyItsRows) {
    ASSERT_TRUE(Started());
    VkSNMPRequest2Edits* basic = nullptr;
    groups.Make(basic, {"AP mode", VarsWirelessBasic, MVT_SV, 0, Seconds(2)});
    UseOnlyRows(*basic, {WirelessBasicRow::ApMode});
    for (int row = 0; row < WirelessBasicRow::Count; ++row)
        EXPECT_EQ(basic->request.vars.Item(row)->access,
                  row == WirelessBasicRow::ApMode ? VkSNMPAccess::readwrite : VkSNMPAccess::invalid)
            << row;
    Control("clearlog");
    groups.BeginLoad();
    EXPECT_TRUE(groups.Read(*basic));
    ASSERT_EQ(Logged("GET").size(), 1u);
    EXPECT_EQ(Logged("GET")[0].find(' '), std::string::npos) << "one object asked: " << Logged("GET")[0];
}

// Cells of walked rows a page's list cannot show are named with the values
// not understood while the group holds that walk; a new note replaces the
// old, a group not read or taken away names none.
TEST_F(PageGroupsTest, CellsNotedAsNotUnderstoodAreNamedWhileTheirGroupHoldsThem) {
    ASSERT_TRUE(Started());
    const std::string voice = std::string(NotUnderstoodPrefix) + "Rule voice: 2";
    Load();
    groups.NoteCellsNotUnderstood(*first, {{"Rule voice", "2"}});
    EXPECT_EQ(groups.LoadText(), voice);
    EXPECT_EQ(groups.EndText("Get OK!"), voice) << "no success over a value kept";
    groups.NoteCellsNotUnderstood(*first, {{"Rule voice", "2"}, {"Rule web", "\x01"}});
    EXPECT_EQ(groups.LoadText(), voice + ", Rule web: \\x01") << "each value shown as text";
    groups.NoteCellsNotUnderstood(*first, {});
    EXPECT_EQ(groups.LoadText(), "");

    RestartSimWithout("dot11Band");
    MakeGroups();
    groups.NoteCellsNotUnderstood(*second, {{"W-1 of VLAN 30", "3"}});
    Load();
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "band") << "a group not read names none";
    groups.NoteCellsNotUnderstood(*third, {{"W-1 of VLAN 30", "3"}});
    EXPECT_NE(groups.LoadText().find("W-1 of VLAN 30: 3"), std::string::npos) << groups.LoadText();
    groups.Remove(third);
    third = nullptr;
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "band") << "nor one taken away";
}

// The values not understood are one list that names each field once: two
// rows shown under one label, a value named by its group and again by the
// page (a list of its own that cannot show it), a field with two values; and
// a group the page counts as not read is named only as such, never also
// among the values not understood.
TEST_F(PageGroupsTest, EachFieldIsNamedOnceInOneListOfValuesNotUnderstood) {
    ASSERT_TRUE(Started());
    const std::string heading = NotUnderstoodPrefix;
    using Cells = std::vector<PageGroups::UnshownCell>;
    const struct {
        const char* name;
        Cells cells;                     // noted for the first group
        std::vector<std::string> page;   // named by the page itself
        bool bandUnread;                 // the page counts the band group, whose value it noted, as not read
        std::string text;
    } cases[] = {
        {"one field in two rows", {{"Multicast Rate for 2.4G Band", "7"}, {"Multicast Rate for 2.4G Band", "7"}}, {},
         false, heading + "Multicast Rate for 2.4G Band: 7"},
        {"one field with two values", {{"console", "3"}, {"Telnet", "1"}, {"console", "4"}}, {}, false,
         heading + "console: 3 and 4, Telnet: 1"},
        {"named by its group and by the page", {{"Activated From", "9"}}, {"Activated From: 9", "Cipher Type: 5"},
         false, heading + "Activated From: 9, Cipher Type: 5"},
        {"named by the page without a value", {{"Activated From", "9"}}, {"Activated From"}, false,
         heading + "Activated From: 9"},
        {"a group counted as not read", {}, {}, true, std::string(NotReadPrefix) + "band"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        groups.NoteCellsNotUnderstood(*first, c.cells);
        groups.NoteCellsNotUnderstood(*second, c.bandUnread ? Cells{{"band", "9"}} : Cells{});
        if (c.bandUnread) groups.NoteUnread(*second);
        EXPECT_EQ(groups.LoadText(c.page), c.text);
        EXPECT_EQ(groups.EndText("Get OK!", c.page), c.text);
    }
}

// A value not understood is named by what the page shows for its field,
// never by the object's name: the label beside a shown control, the label of
// the visible control that feeds a hidden one, else the group's name. A
// secret is named without its value; a value the device never gave is named
// without one.
TEST_F(PageGroupsTest, AFieldIsNamedByItsLabelWithoutASecretOrAPlaceholder) {
    ASSERT_TRUE(Started());
    auto* label = new ui::Label(form);
    label->SetCaption("IP Address:");
    label->SetBounds(10, 10, 80, 20);
    auto* address = static_cast<ui::Edit*>(first->bindings.front()->controls.front());
    address->SetBounds(100, 10, 120, 20);
    auto* mask = new ui::Edit(form);
    mask->SetBounds(100, 40, 120, 20);
    mask->SetVisible(false);  // filled by the page from the visible one below
    first->BindEdits(LanAddressRow::Mask, "%s", mask);
    auto* gateway = new ui::Edit(form);
    first->BindEdits(LanAddressRow::Gateway, "%s", gateway);
    const std::string object = first->request.vars.Item(LanAddressRow::Mask)->name;

    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Address), "IP Address");
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "LAN settings") << "a hidden control's label is none";
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Gateway), "LAN settings") << "never the object " + object;
    auto* maskLabel = new ui::Label(form);
    maskLabel->SetCaption("Subnet Mask");
    maskLabel->SetBounds(10, 70, 80, 20);
    auto* maskPicker = new ui::Edit(form);
    maskPicker->SetBounds(100, 70, 120, 20);
    groups.NameFieldFedBy(*first, LanAddressRow::Mask, *maskPicker);
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "Subnet Mask");

    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "1\x01"), "IP Address: 1\\x01");
    // A control a mode hides for now is named as when shown: by what stands
    // on its line, never by the box around it.
    address->SetVisible(false);
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Address), "IP Address") << "hidden for now";
    label->SetVisible(false);
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Address), "IP Address") << "its label hidden with it";
    address->SetVisible(true);
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Address), "LAN settings") << "a shown control's hidden label";
    label->SetVisible(true);
    address->SetVisible(true);
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "(NULL)"), "IP Address");
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "(NOTDONE)"), "IP Address");
    groups.MarkSecret(*first, LanAddressRow::Address);
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "s3cret"), "IP Address");
    gateway->SetPasswordChar('*');
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Gateway, "s3cret"), "LAN settings") << "a masked edit";
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Mask, "s3cret"), "Subnet Mask: s3cret");
}

// Hidden controls: a switch the page does not show is named by its own
// caption; a control kept hidden to fill from others (made at its parent's
// corner) is named neither by a label nor by the box around it, but by the
// group, until the page names the visible control that feeds it.
TEST_F(PageGroupsTest, AHiddenSwitchIsNamedByItsCaptionAHeldValueByItsGroup) {
    ASSERT_TRUE(Started());
    auto* box = new ui::GroupBox(form);
    box->SetCaption("Addresses");
    box->SetBounds(0, 0, 300, 200);
    auto* label = new ui::Label(box);
    label->SetCaption("Subnet Mask:");
    label->SetBounds(10, 20, 80, 20);
    auto* picker = new ui::Edit(box);
    picker->SetBounds(100, 20, 120, 20);
    auto* held = new ui::Edit(box);
    held->SetBounds(0, 0, 80, 20);
    held->SetVisible(false);
    first->BindEdits(LanAddressRow::Mask, "%s", held);
    auto* gatewaySwitch = new ui::CheckBox(box);
    gatewaySwitch->SetCaption("Use a gateway ");
    gatewaySwitch->SetBounds(10, 60, 120, 20);
    gatewaySwitch->SetVisible(false);
    first->BindCheckBox(LanAddressRow::Gateway, gatewaySwitch);

    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Gateway), "Use a gateway");
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "LAN settings") << "never the box around it";
    groups.NameFieldFedBy(*first, LanAddressRow::Mask, *picker);
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "Subnet Mask");
}

}  // namespace
