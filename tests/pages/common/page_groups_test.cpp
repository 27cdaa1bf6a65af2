// How every page loads: its groups read in order, a silent device stopping
// the load at the first read it does not answer, and what the status line
// says of it.

#include <gtest/gtest.h>

#include <functional>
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
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "shell/mib_tables.h"
#include "tests/pages/page_test_support.h"

namespace {

class PageGroupsTest : public pagetest::PageTest {
protected:
    PageGroupsTest() : form(new ui::Form(nullptr)), groupsHolder(std::make_unique<PageGroups>(form)), groups(*groupsHolder) {
        form->SetCaption("LAN Page");
        MakeGroups();
    }
    // Groups talk to the simulator running when they are made. Texts name
    // the first group by the page's caption (no label names its edit), the
    // others by the labels beside their edits.
    void MakeGroups() {
        groups.Make(first, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
        groups.Make(second, {"band", VarsDot11Band, MVT_SV, 0, Seconds(2)});
        groups.Make(third, {"AP mode", VarsDot11ApMode, MVT_SV, 0, Seconds(2)});
        first->BindEdits(LanAddressRow::Address, "%s", new ui::Edit(form));
        second->BindEdits(SingleRow::Value, "%s", LabelledEdit(form, "Band:", 300));
        third->BindEdits(SingleRow::Value, "%s", LabelledEdit(form, "AP Mode:", 330));
    }
    // A group box at the form's corner, as a page's frame of fields.
    ui::GroupBox* AddressBox() {
        auto* box = new ui::GroupBox(form);
        box->SetCaption("Addresses ");
        box->SetBounds(0, 0, 300, 200);
        return box;
    }
    // An edit with a label left of it on its line.
    static ui::Edit* LabelledEdit(ui::Control* parent, const std::string& caption, int top) {
        auto* label = new ui::Label(parent);
        label->SetCaption(caption);
        label->SetBounds(10, top, 80, 20);
        auto* edit = new ui::Edit(parent);
        edit->SetBounds(100, top, 120, 20);
        return edit;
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
    EXPECT_EQ(groups.LoadText(), DeviceSilentFrom("LAN Page"));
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
    const std::string notReadFirst = std::string(NotReadPrefix) + "LAN Page";
    const struct {
        const char* label;
        Judge judge;
        bool secondRead, thirdRead;
        std::string text;
        int probes;              // how often the probe was asked
    } cases[] = {
        {"nothing follows the device", Judge::nothingFollows, false, false, DeviceSilentFrom("LAN Page"), 0},
        {"nothing probes", Judge::nothingProbes, false, false, DeviceSilentFrom("LAN Page"), 0},
        {"the probe finds the device answering", Judge::probeAnswers, true, true, notReadFirst, 1},
        {"the user stopped a wait before the load", Judge::stoppedBefore, true, true, notReadFirst, 1},
        {"the probe finds the device silent", Judge::probeFindsSilent, false, false,
         JoinSentences({DeviceSilentFrom("Band"), notReadFirst}), 1},
        {"the user stops the wait", Judge::userStops, false, false, DeviceSilentFrom("LAN Page"), 0},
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
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "Band");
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
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "LAN Page") << "no label names its group";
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
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "Band") << "a group not read names none";
    groups.NoteCellsNotUnderstood(*third, {{"W-1 of VLAN 30", "3"}});
    EXPECT_NE(groups.LoadText().find("W-1 of VLAN 30: 3"), std::string::npos) << groups.LoadText();
    groups.Remove(third);
    third = nullptr;
    EXPECT_EQ(groups.LoadText(), std::string(NotReadPrefix) + "Band") << "nor one taken away";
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
        {"a group counted as not read", {}, {}, true, std::string(NotReadPrefix) + "Band"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        groups.NoteCellsNotUnderstood(*first, c.cells);
        groups.NoteCellsNotUnderstood(*second, c.bandUnread ? Cells{{"band", "9"}} : Cells{});
        if (c.bandUnread) groups.NoteUnread(*second);
        std::vector<ValueNotUnderstood> page;
        for (const std::string& named : c.page) page.push_back({named, true});
        EXPECT_EQ(groups.LoadText(page), c.text);
        EXPECT_EQ(groups.EndText("Get OK!", page), c.text);
    }
}

// A value not understood is named by what the page shows for its field,
// never by the object's name: the label beside a shown control, the label of
// the visible control that feeds a hidden one, else the part of the page its
// group serves (here the page itself: no box holds it). A secret is named
// without its value; a value the device never gave is named without one.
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
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "LAN Page") << "a hidden control's label is none";
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Gateway), "LAN Page") << "never the object " + object;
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
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Address), "LAN Page") << "a shown control's hidden label";
    label->SetVisible(true);
    address->SetVisible(true);
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "(NULL)"), "IP Address");
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "(NOTDONE)"), "IP Address");
    groups.MarkSecret(*first, LanAddressRow::Address);
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Address, "s3cret"), "IP Address");
    gateway->SetPasswordChar('*');
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Gateway, "s3cret"), "LAN Page") << "a masked edit";
    EXPECT_EQ(groups.FieldAndValue(*first, LanAddressRow::Mask, "s3cret"), "Subnet Mask: s3cret");
}

// Hidden controls: a switch the page does not show is named by its own
// caption; a control kept hidden to fill from others (made at its parent's
// corner) is named by no label, but by the box it stands in (the part of the
// page its group serves), until the page names the visible control that
// feeds it.
TEST_F(PageGroupsTest, AHiddenSwitchIsNamedByItsCaptionAHeldValueByItsBox) {
    ASSERT_TRUE(Started());
    ui::GroupBox* box = AddressBox();
    auto* picker = LabelledEdit(box, "Subnet Mask:", 20);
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
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "Addresses") << "never a label it does not stand by";
    groups.NameFieldFedBy(*first, LanAddressRow::Mask, *picker);
    EXPECT_EQ(groups.FieldName(*first, LanAddressRow::Mask), "Subnet Mask");
}

// A group not read is named by what the page shows of it: the labels of the
// fields it reads (each once, in row order; a row it does not read is left
// out), else the box or tab it stands in, else the page's caption; a group
// the page puts in a part of its own is named by that part. A silent load
// names where it stopped by the first of those names.
TEST_F(PageGroupsTest, AGroupNotReadIsNamedByWhatThePageShowsOfIt) {
    ASSERT_TRUE(Started());
    ui::GroupBox* box = AddressBox();
    auto* pages = new ui::PageControl(form);
    pages->SetBounds(0, 210, 300, 80);
    auto* sheet = new ui::TabSheet(pages);
    sheet->SetCaption("Radio");
    auto* mask = LabelledEdit(box, "Subnet Mask:", 20);
    auto* gateway = LabelledEdit(box, "Subnet Mask:", 50);  // a second row shown under one label
    auto* address = LabelledEdit(box, "IP Address:", 80);
    auto* held = new ui::Edit(box);  // kept hidden at the box's corner
    held->SetVisible(false);
    auto* onSheet = new ui::Edit(sheet);
    auto* onPage = new ui::Edit(form);
    auto* gatewaySwitch = new ui::CheckBox(box);
    gatewaySwitch->SetCaption("Use a gateway ");
    gatewaySwitch->SetBounds(10, 110, 120, 20);
    auto* shownList = new ui::ListView(box);
    shownList->SetBounds(10, 170, 200, 20);
    auto* hiddenList = new ui::ListView(form);
    hiddenList->SetVisible(false);
    // "Channel: 6 (2.4)": a value and a mark between the label and a field.
    auto* channel = new ui::Label(sheet);
    channel->SetCaption("Channel:");
    channel->SetBounds(10, 10, 60, 20);
    auto* channelValue = new ui::Label(sheet);
    channelValue->SetCaption("6");
    channelValue->SetBounds(80, 10, 20, 20);
    auto* mark = new ui::Label(sheet);
    mark->SetCaption("(");
    mark->SetBounds(110, 10, 10, 20);
    auto* frequency = new ui::Label(sheet);
    frequency->SetBounds(120, 10, 40, 20);
    const struct {
        const char* name;
        std::function<void(VkSNMPRequest2Edits&)> make;
        std::vector<std::string> names;
    } cases[] = {
        {"the labels of its fields, each once",
         [&](VkSNMPRequest2Edits& g) {
             g.BindEdits(LanAddressRow::Gateway, "%s", gateway);
             g.BindEdits(LanAddressRow::Mask, "%s", mask);
             g.BindEdits(LanAddressRow::Address, "%s", address);
         },
         {"IP Address", "Subnet Mask"}},
        {"a row it does not read",
         [&](VkSNMPRequest2Edits& g) {
             g.BindEdits(LanAddressRow::Address, "%s", address);
             g.BindEdits(LanAddressRow::Mask, "%s", mask);
             SetRowAccess(g, {LanAddressRow::Address}, VkSNMPAccess::invalid);
         },
         {"Subnet Mask"}},
        {"no label: the box it stands in", [&](VkSNMPRequest2Edits& g) { g.BindEdits(0, "%s", held); }, {"Addresses"}},
        {"no label: the tab it stands on", [&](VkSNMPRequest2Edits& g) { g.BindEdits(0, "%s", onSheet); }, {"Radio"}},
        {"nothing around it: the page", [&](VkSNMPRequest2Edits& g) { g.BindEdits(0, "%s", onPage); }, {"LAN Page"}},
        {"no control at all: the page", [](VkSNMPRequest2Edits&) {}, {"LAN Page"}},
        {"serving a tab: its caption",
         [&](VkSNMPRequest2Edits& g) {
             g.BindEdits(LanAddressRow::Address, "%s", address);
             groups.Serves(g, *sheet);
         },
         {"Radio"}},
        {"serving a switch: its caption",
         [&](VkSNMPRequest2Edits& g) {
             g.BindEdits(0, "%s", held);
             groups.Serves(g, *gatewaySwitch);
         },
         {"Use a gateway"}},
        {"serving a control: its label", [&](VkSNMPRequest2Edits& g) { groups.Serves(g, *mask); }, {"Subnet Mask"}},
        {"serving a heading: its caption", [&](VkSNMPRequest2Edits& g) { groups.Serves(g, *channel); }, {"Channel"}},
        {"a list the page shows: its box",
         [&](VkSNMPRequest2Edits& g) {
             g.BindListView(shownList, true);
             g.BindEdits(LanAddressRow::Address, "%s", address);
         },
         {"Addresses"}},
        {"a list the page hides: the labels of its row",
         [&](VkSNMPRequest2Edits& g) {
             g.BindListView(hiddenList, true);
             g.BindEdits(LanAddressRow::Address, "%s", address);
         },
         {"IP Address"}},
        {"neither a value nor a mark names a field",
         [&](VkSNMPRequest2Edits& g) {
             g.BindLabel(LanAddressRow::Address, channelValue);
             g.BindLabel(LanAddressRow::Mask, frequency);
         },
         {"Channel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VkSNMPRequest2Edits* group = nullptr;
        groups.Make(group, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
        c.make(*group);
        EXPECT_EQ(groups.ShownNames(*group), c.names);
        groups.BeginLoad();
        groups.NoteUnread(*group);
        EXPECT_EQ(groups.LoadText(), FieldList(NotReadPrefix, c.names));
        EXPECT_EQ(groups.NotReadText({group, group}), FieldList(NotReadPrefix, c.names)) << "each name once";
        groups.Remove(group);
        EXPECT_EQ(groups.LoadText(), FieldList(NotReadPrefix, c.names)) << "a group taken away, as it was named";
    }
    Control("down");
    groups.BeginLoad();
    groups.Read(*second);
    groups.Read(*third);
    EXPECT_EQ(groups.LoadText(), DeviceSilentFrom("Band")) << "where the load stopped, by its label";
}

// The values not understood are named in two lists: those the user can
// change on the page (kept unless changed), then those the user cannot
// (kept as the device holds them); each field once, a field named in both
// only among those the user cannot change.
TEST(NotUnderstoodListsTest, ValuesTheUserCannotChangeAreNamedInAListOfTheirOwn) {
    const std::string changeable = NotUnderstoodPrefix;
    const std::string held = NotUnderstoodHeldPrefix;
    const struct {
        const char* name;
        std::vector<ValueNotUnderstood> values;
        std::string text;
    } cases[] = {
        {"none", {}, ""},
        {"only values the user can change", {{"Band: 9", true}, {"Rate: 7", true}}, changeable + "Band: 9, Rate: 7"},
        {"only values the user cannot change", {{"Telnet: 99", false}}, held + "Telnet: 99"},
        {"both, each in its list",
         {{"Telnet: 99", false}, {"Band: 9", true}, {"SSH: 99", false}},
         changeable + "Band: 9. " + held + "Telnet: 99, SSH: 99"},
        {"one field twice", {{"Band: 9", true}, {"Band: 9", true}, {"Band: 8", true}}, changeable + "Band: 9 and 8"},
        {"one field in both", {{"Band: 9", true}, {"Band: 8", false}}, held + "Band: 8 and 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NotUnderstoodLists(c.values), c.text);
    }
}

// Whether the user can change a field on the page: a control bound to it
// that is enabled and shown, or hidden for now by a mode (its label on its
// line); the visible control that feeds a hidden one decides for it. A
// check box that shows no value, a disabled control or one in a disabled
// box, a control kept hidden at its parent's corner is none. A value not
// understood is named so.
TEST_F(PageGroupsTest, AFieldTheUserCannotChangeIsNamedAsKeptAsTheDeviceHoldsIt) {
    ASSERT_TRUE(Started());
    ui::GroupBox* box = AddressBox();
    auto* edit = LabelledEdit(box, "IP Address:", 20);
    auto* check = new ui::CheckBox(box);
    check->SetCaption("Use a gateway");
    check->SetBounds(10, 80, 120, 20);
    auto* held = new ui::Edit(box);
    auto* feeder = LabelledEdit(box, "Subnet Mask:", 110);
    const struct {
        const char* name;
        ui::Control* bound;
        std::function<void()> arrange;  // what the case does to the controls
        bool fedByFeeder;
        bool changeable;
    } cases[] = {
        {"a shown, enabled edit", edit, [] {}, false, true},
        {"a disabled edit", edit, [&] { edit->SetEnabled(false); }, false, false},
        {"an edit in a disabled box", edit, [&] { box->SetEnabled(false); }, false, false},
        {"an edit a mode hides for now", edit, [&] { edit->SetVisible(false); }, false, true},
        {"a check box that shows no value", check, [&] { check->SetNoValue(); }, false, false},
        {"a check box that shows a value", check, [] {}, false, true},
        {"a control kept hidden", held, [] {}, false, false},
        {"a kept control fed by an enabled one", held, [] {}, true, true},
        {"a kept control fed by a disabled one", held, [&] { feeder->SetEnabled(false); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (ui::Control* control : std::initializer_list<ui::Control*>{box, edit, feeder}) {
            control->SetEnabled(true);
            control->SetVisible(true);
        }
        check->SetChecked(false);
        held->SetBounds(0, 0, 80, 20);
        held->SetVisible(false);
        c.arrange();
        VkSNMPRequest2Edits* group = nullptr;
        groups.Make(group, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
        if (auto* asEdit = dynamic_cast<ui::Edit*>(c.bound)) group->BindEdits(LanAddressRow::Mask, "%s", asEdit);
        else group->BindCheckBox(LanAddressRow::Mask, c.bound);
        if (c.fedByFeeder) groups.NameFieldFedBy(*group, LanAddressRow::Mask, *feeder);
        EXPECT_EQ(groups.UserCanChange(*group, LanAddressRow::Mask), c.changeable);
        const ValueNotUnderstood named = groups.NotUnderstoodValue(*group, LanAddressRow::Mask, "9");
        EXPECT_EQ(named.changeable, c.changeable);
        EXPECT_EQ(NotUnderstoodLists({named}),
                  (c.changeable ? NotUnderstoodPrefix : NotUnderstoodHeldPrefix) + named.named);
        groups.Remove(group);
    }
}

}  // namespace
