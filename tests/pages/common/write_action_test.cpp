// The write road on its own (write_action.h): what an action sends, of which
// kind each value is, and how it ends, against the simulated access point
// (what reached the device is read from its PDU log, how each value was
// judged from the write journal, how each action ended from the record of
// ends).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/common/page_groups.h"
#include "pages/common/write_action.h"
#include "pages/common/write_ends.h"
#include "pages/common/write_journal.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "shell/mib_tables.h"
#include "tests/pages/page_test_support.h"

namespace {

constexpr char kAddress[] = "E.2.1.1.1.1.2.1";
constexpr char kMask[] = "E.2.1.1.1.1.3.1";
constexpr char kGateway[] = "E.2.1.1.1.1.4.1";

std::string Set(const char* oid, const std::string& value) { return pagetest::DeviceOid(oid) + "=ipaddress:" + value; }

// A form with the LAN address group bound to three edits, read.
class WriteActionTest : public pagetest::PageTest {
protected:
    WriteActionTest() : form(new ui::Form(nullptr)), holder(std::make_unique<PageGroups>(form)), groups(*holder) {
        form->SetName("TestPage");
        form->SetCaption("LAN Page");  // no label names the edits: texts name their group by the page
        for (ui::Edit*& edit : edits) edit = new ui::Edit(form);
        groups.Make(lan, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
        lan->BindEdits(LanAddressRow::Address, "%s", edits[0]);
        lan->BindEdits(LanAddressRow::Mask, "%s", edits[1]);
        lan->BindEdits(LanAddressRow::Gateway, "%s", edits[2]);
    }
    ~WriteActionTest() override {
        holder.reset();  // as a page's groups go before its controls
        delete form;
    }
    void Read() {
        groups.BeginLoad();
        ASSERT_TRUE(groups.Read(*lan));
        Control("clearlog");
        ClearSentValues();
    }
    // The journal's kind for an object, the last time it went out.
    const SentValue* Sent(const std::string& object) const {
        const SentValue* found = nullptr;
        for (const SentValue& value : SentValues())
            if (value.object == object) found = &value;
        return found;
    }
    std::string Name(int row) const { return lan->request.vars.Item(row)->name; }

    ui::Form* form;
    std::unique_ptr<PageGroups> holder;
    PageGroups& groups;
    VkSNMPRequest2Edits* lan = nullptr;
    ui::Edit* edits[3] = {};
};

TEST_F(WriteActionTest, EachValueSentIsHeldPickedOrDerivedAndAPageChangeWithoutARuleIsNotSent) {
    struct Case {
        const char* name;
        bool hideGateway;     // the user cannot reach the gateway's edit
        const char* rule;     // a rule the action declares for the gateway (null: none)
        int mirror;           // -1 no mirror; else whether the user changed what it mirrors
        SentKind kind;
        bool sentTyped;       // the device gets the typed gateway (else the one it held)
    };
    const Case cases[] = {
        {"typed by the user", false, nullptr, -1, SentKind::Picked, true},
        {"set by the page where the user cannot", true, nullptr, -1, SentKind::SetByPage, false},
        {"set by a declared rule", true, "the page's rule", -1, SentKind::Derived, true},
        {"a mirror of controls the user left alone", true, nullptr, 0, SentKind::SetByPage, false},
        {"a mirror of controls the user changed", true, nullptr, 1, SentKind::Mirrored, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string typed = "192.168.1." + std::to_string(10 + n++);  // no case's value is an earlier one's
        edits[2]->SetVisible(true);
        Read();
        const std::string held = Value(kGateway);
        ASSERT_NE(held, typed);
        edits[2]->SetVisible(!c.hideGateway);
        edits[2]->SetText(typed);
        WriteAction save(groups, "Save");
        save.Needs({lan});
        if (c.rule != nullptr) save.Derive(*lan, LanAddressRow::Gateway, c.rule);
        if (c.mirror >= 0) save.Mirror(*lan, LanAddressRow::Gateway, c.mirror == 1);
        ASSERT_TRUE(save.Begin());
        EXPECT_TRUE(save.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
        EXPECT_EQ(Value(kGateway), c.sentTyped ? typed : held);
        ASSERT_NE(Sent(Name(LanAddressRow::Gateway)), nullptr);
        EXPECT_EQ(Sent(Name(LanAddressRow::Gateway))->kind, c.kind);
        EXPECT_EQ(Sent(Name(LanAddressRow::Gateway))->rule,
                  c.rule != nullptr ? c.rule : c.kind == SentKind::SetByPage ? typed : "");
        ASSERT_NE(Sent(Name(LanAddressRow::Mask)), nullptr);
        EXPECT_EQ(Sent(Name(LanAddressRow::Mask))->kind, SentKind::Held) << "a value left as read is held";
        EXPECT_EQ(Sent(Name(LanAddressRow::Mask))->page, "TestPage");
        EXPECT_EQ(save.EndText("Set OK!", "Set Error!"), "Set OK!");
    }
    ClearSentValues();  // the faults recorded here were made on purpose
}

// A row a rule or a choice of the user's sets is journaled as such also when
// the group holds the same value: for an action object that is what the
// group's last write sent, not what the device holds now.
TEST_F(WriteActionTest, ARuleOrAChoiceSetsTheRowWhateverTheGroupHolds) {
    struct Case {
        const char* name;
        const char* rule;
        SentKind kind;
    };
    const Case cases[] = {
        {"a declared rule", "the page's rule", SentKind::Derived},
        {"a mirror of a choice the user made", nullptr, SentKind::Mirrored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edits[2]->SetVisible(false);
        Read();
        WriteAction save(groups, "Save");
        save.Needs({lan});
        if (c.rule != nullptr) save.Derive(*lan, LanAddressRow::Gateway, c.rule);
        else save.Mirror(*lan, LanAddressRow::Gateway, true);
        ASSERT_TRUE(save.Begin());
        EXPECT_TRUE(save.Write(*lan, {LanAddressRow::Gateway}));
        ASSERT_NE(Sent(Name(LanAddressRow::Gateway)), nullptr);
        EXPECT_EQ(Sent(Name(LanAddressRow::Gateway))->kind, c.kind);
        EXPECT_EQ(Sent(Name(LanAddressRow::Gateway))->rule, c.rule != nullptr ? c.rule : "");
    }
    edits[2]->SetVisible(true);
}

TEST_F(WriteActionTest, ARefusedActionSendsNothing) {
    // A group it needs that was not read.
    Control("down");
    groups.BeginLoad();
    EXPECT_FALSE(groups.Read(*lan));
    Control("up");
    Control("clearlog");
    WriteAction unread(groups, "Save");
    unread.Needs({lan});
    EXPECT_FALSE(unread.Begin());
    EXPECT_FALSE(unread.Write(*lan, {LanAddressRow::Address}));
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(unread.EndText("Set OK!", "Set Error!"), "Nothing was written. " + std::string(NotReadPrefix) + "LAN Page");

    // A field check that fails: its box, the focus, nothing sent, no status.
    Read();
    edits[0]->SetText("not an address");
    Dialogs().ExpectBox("Warning", "Please input valid IP Address.", ui::Answer::Ok);
    WriteAction checked(groups, "Save");
    checked.Needs({lan}).Checks({{"IP Address", [this] { return edits[0]->Text() != "not an address"; },
                                  "Please input valid IP Address.", "Warning", edits[0], lan, LanAddressRow::Address}});
    EXPECT_FALSE(checked.Begin());
    EXPECT_TRUE(checked.RefusedByCheck());
    EXPECT_FALSE(checked.Write(*lan, {LanAddressRow::Address}));
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(checked.EndText("Set OK!", "Set Error!"), "");

    WriteAction undeclared(groups, "Save");
    EXPECT_THROW(undeclared.Write(*lan, {LanAddressRow::Address}), std::logic_error)
        << "a group the plan does not name is a fault of the page";
}

TEST_F(WriteActionTest, AChecksRunsOnlyOnWhatTheUserCanHaveEntered) {
    Read();
    int runs = 0;
    const std::vector<FieldCheck> checks = {
        {"Subnet Mask", [&runs] { return ++runs, false; }, "Please input valid Subnet Mask.", "Warning", edits[1], lan,
         LanAddressRow::Mask},
    };
    // The device's own value, left as read, is not the user's entry.
    WriteAction untouched(groups, "Save");
    untouched.Needs({lan}).Checks(checks);
    EXPECT_TRUE(untouched.Begin());
    EXPECT_EQ(runs, 0);

    edits[1]->SetText("255.0.0.0");
    Dialogs().ExpectBox("Warning", "Please input valid Subnet Mask.", ui::Answer::Ok);
    WriteAction typed(groups, "Save");
    typed.Needs({lan}).Checks(checks);
    EXPECT_FALSE(typed.Begin());
    EXPECT_EQ(runs, 1) << "the check ran on what the user typed";
}

TEST_F(WriteActionTest, ASecretIsWrittenOnlyOnceRetyped) {
    Read();
    WriteAction untouched(groups, "Save");
    untouched.Needs({lan}).Secret(*lan, LanAddressRow::Gateway, edits[2]);
    edits[1]->SetText("255.0.0.0");
    EXPECT_TRUE(untouched.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kMask, "255.0.0.0")});

    Control("clearlog");
    edits[2]->SetText("192.168.1.7");
    WriteAction retyped(groups, "Save");
    retyped.Needs({lan}).Secret(*lan, LanAddressRow::Gateway, edits[2]);
    EXPECT_TRUE(retyped.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
    EXPECT_EQ(Logged("SET"),
              std::vector<std::string>{Set(kMask, "255.0.0.0") + " " + Set(kGateway, "192.168.1.7")});
}

// A value the page keeps as the device holds it is left out of the write
// and named among the values kept; once it no longer applies it goes out.
TEST_F(WriteActionTest, AValueKeptAsHeldIsLeftOutAndNamed) {
    Read();
    const std::string held = edits[2]->Text();
    WriteAction kept(groups, "Save");
    kept.Needs({lan}).Keep(*lan, LanAddressRow::Gateway, true);
    edits[1]->SetText("255.0.0.0");
    EXPECT_TRUE(kept.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kMask, "255.0.0.0")});
    const std::string keptText =
        "OK. Kept as the device holds them: " + groups.FieldName(*lan, LanAddressRow::Gateway) + ": " + held + ".";
    EXPECT_EQ(kept.EndText("OK", "Fail"), keptText);

    // The value left out of a taken write is still the device's, whatever the
    // edit shows: the next action keeps and names that one.
    Control("clearlog");
    edits[2]->SetText("192.168.1.99");
    WriteAction keptAgain(groups, "Save");
    keptAgain.Needs({lan}).Keep(*lan, LanAddressRow::Gateway, true);
    EXPECT_TRUE(keptAgain.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
    EXPECT_EQ(lan->request.vars.Item(LanAddressRow::Gateway)->value, held);
    EXPECT_EQ(keptAgain.EndText("OK", "Fail"), keptText);
    WriteAction keptThird(groups, "Save");
    keptThird.Needs({lan}).Keep(*lan, LanAddressRow::Gateway, true);
    EXPECT_TRUE(keptThird.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
    EXPECT_EQ(keptThird.EndText("OK", "Fail"), keptText);
    EXPECT_EQ(Value(kGateway), held);

    Control("clearlog");
    edits[2]->SetText("192.168.1.7");
    WriteAction typed(groups, "Save");
    typed.Needs({lan}).Keep(*lan, LanAddressRow::Gateway, false);
    EXPECT_TRUE(typed.Write(*lan, {LanAddressRow::Gateway}));
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kGateway, "192.168.1.7")});
}

TEST_F(WriteActionTest, OneResultPerAction) {
    struct Case {
        const char* name;
        const char* firstControl;   // what the device does with the first write
        bool secondSent;            // whether the second write goes out
        bool ok;
    };
    const Case cases[] = {
        {"both taken", nullptr, true, true},
        {"first refused, second taken", "error", true, false},
        {"first unanswered: the action stops", "down", false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string mask = "255.255." + std::to_string(128 + 64 * n++) + ".0";  // new in each case
        Control("up");
        Read();
        edits[0]->SetText("192.168.1.2");
        edits[1]->SetText(mask);
        if (c.firstControl != nullptr && std::string(c.firstControl) == "error")
            Control("error " + pagetest::DeviceOid(kAddress) + " genErr");
        if (c.firstControl != nullptr && std::string(c.firstControl) == "down") {
            ShortenTimeouts();
            Control("down");
        }
        WriteAction save(groups, "Save");
        save.Needs({lan});
        save.Write(*lan, {LanAddressRow::Address});
        Control("up");
        save.Write(*lan, {LanAddressRow::Mask});
        EXPECT_EQ(Value(kMask) == mask, c.secondSent);
        EXPECT_EQ(save.AllWritten(), c.ok);
        const std::string end = save.EndText("Set OK!", "Set Error!");
        if (c.ok) {
            EXPECT_EQ(end, "Set OK!");
            continue;
        }
        EXPECT_EQ(end.rfind("Set Error! ", 0), 0u) << end;
        EXPECT_NE(end.find("(LAN settings)"), std::string::npos) << "the failure names its group: " << end;
        EXPECT_NE(end.find("Not written: LAN settings."), std::string::npos) << end;
        EXPECT_EQ(end.find("may or may not have taken: LAN settings.") != std::string::npos, !c.secondSent)
            << "only an unanswered write may have been taken: " << end;
        EXPECT_EQ(save.Stopped(), !c.secondSent);
    }
}

TEST_F(WriteActionTest, AFailedEndStaysInFrontOfTheReadsThatFollowUntilTheNextAction) {
    Read();
    edits[0]->SetText("192.168.1.2");
    Control("error " + pagetest::DeviceOid(kAddress) + " genErr");
    WriteAction save(groups, "Save");
    save.Needs({lan});
    EXPECT_FALSE(save.Write(*lan, {LanAddressRow::Address}));
    const std::string failure = save.EndText("Set OK!", "Set Error!");

    groups.BeginLoad();  // the page reads again
    ASSERT_TRUE(groups.Read(*lan));
    EXPECT_EQ(groups.EndText("Get OK!"), failure) << "a re-read's success does not cover the failure";
    EXPECT_EQ(groups.LoadText(), failure);

    WriteAction next(groups, "Save");
    EXPECT_EQ(groups.EndText("Get OK!"), "Get OK!") << "the next action begins anew";
}

TEST_F(WriteActionTest, ARefusalOfThePagesOwnSendsNothingAndStaysInFrontOfTheLoads) {
    Read();
    edits[0]->SetText("192.168.1.2");
    WriteAction save(groups, "Save");
    save.Needs({lan})
        .Requires(true, "never said")
        .Requires(false, "The list is still being read.")
        .Requires(false, "a later reason");
    EXPECT_FALSE(save.Begin());
    EXPECT_TRUE(save.Refused());
    EXPECT_FALSE(save.RefusedByCheck());
    EXPECT_FALSE(save.Write(*lan, {LanAddressRow::Address}));
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(save.EndText("Set OK!", "Set Error!"), "The list is still being read.") << "the first refusal alone";

    groups.BeginLoad();  // the walk the refusal waited for ends
    ASSERT_TRUE(groups.Read(*lan));
    EXPECT_EQ(groups.EndText("Get OK!"), "The list is still being read.");
}

TEST_F(WriteActionTest, AWriteNamedForWhatItCarriesIsNamedSoWhenItFailsOrIsNotSent) {
    Read();
    WriteAction deleteAll(groups, "Delete all");
    deleteAll.Needs({lan});
    const char* const typed[] = {"192.168.1.21", "192.168.1.22", "192.168.1.23"};
    edits[0]->SetText(typed[0]);
    Control("error " + pagetest::DeviceOid(kAddress) + " genErr");
    EXPECT_FALSE(deleteAll.Write(*lan, {LanAddressRow::Address}, "entry 1"));
    edits[0]->SetText(typed[1]);
    Control("down");
    EXPECT_FALSE(deleteAll.Write(*lan, {LanAddressRow::Address}, "entry 2"));
    Control("up");
    edits[0]->SetText(typed[2]);
    EXPECT_FALSE(deleteAll.Write(*lan, {LanAddressRow::Address}, "entry 3"));
    EXPECT_TRUE(deleteAll.Stopped());
    EXPECT_NE(Value(kAddress), typed[2]) << "nothing is sent once a write went unanswered";
    const std::string end = deleteAll.EndText("Set OK!", "Set Error!");
    EXPECT_EQ(end.rfind("Set Error! ", 0), 0u) << end;
    EXPECT_NE(end.find("(entry 1)"), std::string::npos) << "the failure names what it carried: " << end;
    EXPECT_NE(end.find("No answer came, so the device may or may not have taken: entry 2."), std::string::npos)
        << "the unanswered write may have been taken: " << end;
    EXPECT_NE(end.find("Not written: entry 1, entry 3."), std::string::npos) << end;
    EXPECT_EQ(end.find("LAN settings"), std::string::npos) << "the names stand for the group's: " << end;

    WriteAction plain(groups, "Save");
    plain.Needs({lan});
    Control("error " + pagetest::DeviceOid(kAddress) + " genErr");
    EXPECT_FALSE(plain.Write(*lan, {LanAddressRow::Address}));
    EXPECT_NE(plain.EndText("Set OK!", "Set Error!").find("(LAN settings)"), std::string::npos)
        << "a write the page did not name is named by its group";
}

TEST_F(WriteActionTest, AnActionThatSendsNothingSaysSo) {
    Read();
    WriteAction nothing(groups, "Save");
    nothing.Needs({lan});
    EXPECT_TRUE(nothing.Write(*lan, {}));
    EXPECT_TRUE(nothing.NothingSent());
    EXPECT_EQ(nothing.EndText("Set OK!", "Set Error!"), NothingWrittenText);

    WriteAction locked(groups, "Save");
    locked.Needs({lan}).NothingToWriteText("The operating mode leaves nothing to write.");
    EXPECT_EQ(locked.EndText("Set OK!", "Set Error!"), "The operating mode leaves nothing to write.");
    EXPECT_TRUE(Logged("SET").empty());
}

// An action that sent nothing says so, without the page's error text:
// nothing failed at the device. Its texts are sentences of their own.
TEST_F(WriteActionTest, AnActionToADeviceKnownSilentSaysThatNothingWasWritten) {
    Read();
    NoteProbeOutcome(false);  // the main window's probe found the device silent
    WriteAction silent(groups, "Save");
    silent.Needs({lan});
    edits[1]->SetText("255.0.0.0");
    EXPECT_FALSE(silent.Write(*lan, {LanAddressRow::Mask}));
    ForgetDeviceLiveness();
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(silent.EndText("Set OK!", "Set Error!"), DeviceSilenceText("nothing was written."));
    EXPECT_EQ(silent.EndText("Set OK!", ""), DeviceSilenceText("nothing was written."));
}

// A secret kept as the device holds it is named, never shown.
TEST_F(WriteActionTest, ASecretKeptAsHeldIsNamedWithoutItsValue) {
    Read();
    WriteAction kept(groups, "Save");
    kept.Needs({lan}).Keep(*lan, LanAddressRow::Gateway, true).Secret(*lan, LanAddressRow::Gateway, edits[2]);
    edits[1]->SetText("255.0.0.0");
    EXPECT_TRUE(kept.Write(*lan, {LanAddressRow::Mask, LanAddressRow::Gateway}));
    EXPECT_EQ(kept.EndText("OK", "Fail"),
              "OK. Kept as the device holds them: " + groups.FieldName(*lan, LanAddressRow::Gateway) + ".");
}

TEST_F(WriteActionTest, ACommandSendsItsRowsAsCommandsAndCountsLikeAWrite) {
    Read();
    edits[0]->SetText("192.168.1.5");
    WriteAction apply(groups, "Apply");
    EXPECT_TRUE(apply.Command(*lan, {LanAddressRow::Address}));
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kAddress, "192.168.1.5")});
    ASSERT_NE(Sent(Name(LanAddressRow::Address)), nullptr);
    EXPECT_EQ(Sent(Name(LanAddressRow::Address))->kind, SentKind::Command);

    Control("error " + pagetest::DeviceOid(kAddress) + " genErr");
    WriteAction refused(groups, "Apply");
    EXPECT_FALSE(refused.Command(*lan, {LanAddressRow::Address}));
    EXPECT_EQ(refused.EndText("OK", "Fail").rfind("Fail. ", 0), 0u) << "its own sentence";
}

// Each action that ran Begin or said its end records how it ended: the
// sweeps read it to know that a press reached the road and sent nothing.
TEST_F(WriteActionTest, EachActionRecordsHowItEnded) {
    struct Case {
        const char* name;
        std::function<void(WriteAction&)> run;  // after the group was read
        bool recorded;
        EndKind kind;
        int writes;
        int values;
        bool told;
        std::string text;
    };
    const Case cases[] = {
        {"nothing planned", [](WriteAction& a) { a.Begin(); a.EndText("Set OK!", "Set Error!"); }, true,
         EndKind::NothingToSend, 0, 0, true, NothingWrittenText},
        {"every value left out",
         [this](WriteAction& a) {
             a.Keep(*lan, LanAddressRow::Gateway);
             a.Write(*lan, {LanAddressRow::Gateway});
             a.EndText("Set OK!", "Set Error!");
         },
         true, EndKind::NothingToSend, 0, 0, true, NothingWrittenText},
        {"two values written",
         [this](WriteAction& a) {
             edits[1]->SetText("255.255.0.0");
             a.Write(*lan, {LanAddressRow::Address, LanAddressRow::Mask});
             a.EndText("Set OK!", "Set Error!");
         },
         true, EndKind::Written, 1, 2, true, "Set OK!"},
        {"a write refused",
         [this](WriteAction& a) {
             Control("error " + pagetest::DeviceOid(kAddress) + " genErr");
             a.Write(*lan, {LanAddressRow::Address});
         },
         true, EndKind::Failed, 1, 1, false, ""},
        {"a page's condition refused",
         [](WriteAction& a) {
             a.Requires(false, "The list is still being read.");
             a.Begin();
             a.EndText("Set OK!", "Set Error!");
         },
         true, EndKind::Refused, 0, 0, true, "The list is still being read."},
        {"begun, its end never said", [](WriteAction& a) { a.Begin(); }, true, EndKind::NothingToSend, 0, 0, false, ""},
        {"never begun", [](WriteAction&) {}, false, EndKind::Refused, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control("up");
        Read();
        const size_t before = ActionEndsTotal();
        {
            WriteAction action(groups, "Save");
            action.Needs({lan});
            c.run(action);
        }
        ASSERT_EQ(ActionEndsTotal() - before, c.recorded ? 1u : 0u);
        if (!c.recorded) continue;
        const ActionEnd& end = ActionEnds().back();
        EXPECT_EQ(end.page, "TestPage");
        EXPECT_EQ(end.action, "Save");
        EXPECT_EQ(EndKindName(end.kind), std::string(EndKindName(c.kind)));
        EXPECT_EQ(end.writes, c.writes);
        EXPECT_EQ(end.values, c.values);
        EXPECT_EQ(end.told, c.told);
        EXPECT_EQ(end.text, c.text);
    }
}

// A group with nothing left to send is no write that went out: an action
// that stops at a silent device after it still wrote nothing.
TEST_F(WriteActionTest, AGroupWithNothingToSendIsNoWriteThatWentOut) {
    Read();
    WriteAction save(groups, "Save");
    save.Needs({lan}).Keep(*lan, LanAddressRow::Gateway);
    EXPECT_TRUE(save.Write(*lan, {LanAddressRow::Gateway}));
    NoteProbeOutcome(false);
    edits[1]->SetText("255.0.0.0");
    EXPECT_FALSE(save.Write(*lan, {LanAddressRow::Mask}));
    ForgetDeviceLiveness();
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(save.EndText("Set OK!", "Set Error!"), DeviceSilenceText("nothing was written."));
}

}  // namespace
