// A small page bound to the simulated access point: one group of scalars in
// edits, a combo box, a check box, a radio group and a label, and one table
// in a list view with edits for the selected row. Every hook records itself,
// so the order of a read and a write is asserted as the page sees it.

#include "library/snmp_binding/request_to_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "platform/os/exception.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/status_bar.h"
#include "tests/library/snmp/snmp_session_env.h"

namespace {

using Texts = std::vector<std::string>;
using namespace VkSNMPSyntax;

// The reads below show that the fixture's E.98 names and this prefix address the same objects. For
// example, fInt, given 7 in the fixture, is read as "7" and is then read back from FORM_ROOT
// ".1.1.0" after a write.
#define FORM_ROOT "1.3.6.1.4.1.32473.10.37.44.98"

// Each line gives a name, an object, a type, an access, a range and a start value. A [1-3] line
// makes three rows that share one start value. The later bare lines then replace rows 2 and 3, so
// row 1 keeps "first" and 10, and the other rows read "second"/20 and "third"/30.
const char* const kFixture = R"(
fInt    E.98.1.1.0 integer rw 0..100 7
fText   E.98.1.2.0 string  rw 0..32  "hello"
fMode   E.98.1.3.0 integer rw 1..3   2
fEnable E.98.1.4.0 integer rw 0..1   1
fBand   E.98.1.5.0 integer rw 1..3   3
fRo     E.98.1.6.0 integer ro -      42
rName   E.98.2.1.2.[1-3] string  rw 0..32   "first"
rValue  E.98.2.1.3.[1-3] integer rw 0..1000 10
E.98.2.1.2.2 "second"
E.98.2.1.3.2 20
E.98.2.1.2.3 "third"
E.98.2.1.3.3 30
)";

// Captions for the integer values. A read of fMode's 2 shows "Auto" and fBand's 3 shows "Both".
// Writing item index 2 of the combo box stores 3, and writing index 0 of the radio group stores 1.
const VkOptionEntry kModeRows[] = {{1, "Off"}, {2, "Auto"}, {3, "On"}, {}};
const VkOptionEntry kEnableRows[] = {{0, "Disabled"}, {1, "Enabled"}, {}};
const VkOptionEntry kBandRows[] = {{1, "2.4 GHz"}, {2, "5 GHz"}, {3, "Both"}, {}};
const VkOptionList kMode(kModeRows, OPT_INT, false);
const VkOptionList kEnable(kEnableRows, OPT_INT, false);
const VkOptionList kBand(kBandRows, OPT_INT, false);

// Positions in kScalars, used as the item numbers for the Bind calls and for request.vars.Item.
enum Scalar { kInt, kText, kModeItem, kEnableItem, kBandItem, kRo };
// These entries carry no ".0". The agent's SET lines still name FORM_ROOT ".1.1.0" and so on, so
// the scalar list kind adds the instance. fRo is read-only and never shows up in a write.
const VkSNMPVarEntry kScalars[] = {
    {FORM_ROOT ".1.1", "fInt", integer, VkSNMPAccess::readwrite},
    {FORM_ROOT ".1.2", "fText", displaystr, VkSNMPAccess::readwrite},
    {FORM_ROOT ".1.3", "fMode", integer, VkSNMPAccess::readwrite, &kMode},
    {FORM_ROOT ".1.4", "fEnable", integer, VkSNMPAccess::readwrite, &kEnable},
    {FORM_ROOT ".1.5", "fBand", integer, VkSNMPAccess::readwrite, &kBand},
    {FORM_ROOT ".1.6", "fRo", integer, VkSNMPAccess::readonly},
    {}};
// One object the agent has and one it lacks.
const VkSNMPVarEntry kPartlyServed[] = {
    {FORM_ROOT ".1.1", "fInt", integer, VkSNMPAccess::readwrite},
    {FORM_ROOT ".1.9", "fAbsent", integer, VkSNMPAccess::readwrite},
    {},
};
// The fixture has no .2.1.1 column. rIndex is the single key (keyCount 1 in TablePage), and a
// row's write goes to the column object followed by that row's index, e.g. .2.1.3.2 for the second
// row. The index itself is never sent.
const VkSNMPVarEntry kRows[] = {
    {FORM_ROOT ".2.1.1", "rIndex", integer, VkSNMPAccess::notaccess},
    {FORM_ROOT ".2.1.2", "rName", displaystr, VkSNMPAccess::readwrite},
    {FORM_ROOT ".2.1.3", "rValue", integer, VkSNMPAccess::readwrite},
    {}};

// A bound request that records every hook it passes.
class ProbedRequest : public VkSNMPRequest2Edits {
public:
    // Each hook and event writes one line to the fixture's log, so tests can compare whole
    // sequences. A good outcome is reported as "report 0 -1".
    ProbedRequest(ui::Control* owner, Texts& log) : VkSNMPRequest2Edits(owner), log_(log) {
        // The log line holds the code and the error count. A failed synchronous read appears as
        // "report -405 1".
        request.onError = [this](const VkSNMPError& error) {
            log_.push_back("report " + std::to_string(error.code) + " " + std::to_string(error.errorCount));
        };
        // " busy" is added if busy is still set when the page hears of the end. The expected logs
        // never show it, so busy is already cleared before OnGetDone and OnSetDone run.
        OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) {
            log_.push_back("getDone " + std::to_string(result->code) + (busy ? " busy" : ""));
        };
        OnSetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) {
            log_.push_back("setDone " + std::to_string(result->code) + (busy ? " busy" : ""));
        };
    }

    void BeforeGet() override {
        log_.push_back("BeforeGet");
        VkSNMPRequest2Edits::BeforeGet();
    }
    void BeforeSet() override {
        log_.push_back("BeforeSet");
        VkSNMPRequest2Edits::BeforeSet();
    }
    void AddRow() override {
        log_.push_back("AddRow");
        VkSNMPRequest2Edits::AddRow();
        // This runs after the base AddRow. With disableAfterRow 1 it matches in the first row,
        // where rowCount is still 0. Turning the request off there ends the walk after one row,
        // which the half-way test expects.
        if (rowCount + 1 == disableAfterRow) request.enabled = false;
    }
    void CollectValues() override {
        log_.push_back("CollectValues");
        VkSNMPRequest2Edits::CollectValues();
    }
    void AfterGet() override {
        log_.push_back("AfterGet");
        VkSNMPRequest2Edits::AfterGet();
    }
    void AfterSet() override {
        log_.push_back("AfterSet");
        VkSNMPRequest2Edits::AfterSet();
    }

    int disableAfterRow = 0;  // the row after which the request is disabled

private:
    // A reference to the fixture's log_, so a ProbedRequest must not outlive the fixture that made
    // it.
    Texts& log_;
};

class BoundPageTest : public ::testing::TestWithParam<snmptest::AccessMode> {
protected:
    BoundPageTest() : form_(nullptr) {
        // The fixture text is written into a temporary folder and handed to the simulator together
        // with its two community strings. The simulator itself starts in SetUp.
        std::string fixture = folder_.Path() + "/form.txt";
        std::ofstream(fixture) << kFixture;
        sim_.Settings().arguments = {"--fixture", fixture, "--ro-community",
                                     "rdcomm", "--rw-community", "wrcomm"};
        form_.SetClientSize(400, 400);
        intEdit_ = new ui::Edit(&form_);
        textEdit_ = new ui::Edit(&form_);
        mode_ = new ui::ComboBox(&form_);
        enable_ = new ui::CheckBox(&form_);
        band_ = new ui::RadioGroup(&form_);
        ro_ = new ui::Label(&form_);
        view_ = new ui::ListView(&form_);
        name_ = new ui::Edit(&form_);
        value_ = new ui::Edit(&form_);
        status_ = new ui::StatusBar(&form_);
        // A read that sets the check box fires this handler, so "click" shows up between AddRow
        // and AfterGet in the scalar read.
        enable_->OnClick = [this](ui::Component*) { log_.push_back("click"); };
    }

    void SetUp() override {
        std::string error;
        // Starting here lets a failed start abort the test before its body runs, with the
        // simulator's message attached.
        ASSERT_TRUE(sim_.Start(error)) << error;
    }

    // One scalar group in which every control kind gets one item. The radio group is bound through
    // BindCheckBox, and the tests read its ItemIndex.
    std::unique_ptr<ProbedRequest> ScalarPage() {
        auto page = NewRequest(kScalars, SVT_SV, 0);
        page->BindEdits(kInt, "%u", intEdit_);
        page->BindEdits(kText, "%s", textEdit_);
        page->BindComboBox(kModeItem, mode_);
        page->BindCheckBox(kEnableItem, enable_);
        page->BindCheckBox(kBandItem, band_);
        page->BindLabel(kRo, ro_);
        return page;
    }

    std::unique_ptr<ProbedRequest> TablePage() {
        auto page = NewRequest(kRows, MVT_FMV, 1);
        // With true, name_ and value_ stay disabled after each read until a row of the view is
        // selected. Items 1 and 2 are rName and rValue.
        page->BindListView(view_, true);
        page->BindEdits(1, "%s", name_);
        page->BindEdits(2, "%u", value_);
        return page;
    }

    std::unique_ptr<ProbedRequest> NewRequest(const VkSNMPVarEntry* rows, VkSNMPVarListKind kind,
                                              int keyCount) {
        auto page = std::make_unique<ProbedRequest>(&form_, log_);
        // Every request starts synchronous; tests that need a walk in the background set async
        // themselves.
        page->async = false;
        // The parameter sets up the request for the version under test. vars are assigned only
        // after that.
        GetParam().ApplyTo(page->request, sim_);
        page->request.vars = VkSNMPVarList(rows, kind, keyCount);
        return page;
    }

    std::string Value(const std::string& oid) {
        support::ControlReply reply = sim_.Control("get " + oid);
        // The first line of the agent's answer, or its error in angle brackets. An object the
        // agent lacks therefore compares unequal to any value instead of stopping the test.
        return reply.ok && !reply.lines.empty() ? reply.lines.front() : "<" + reply.error + ">";
    }

    // The SET lines of the agent's PDU log.
    Texts Sets() {
        Texts sets;
        for (const std::string& line : sim_.Control("log").lines)
            if (line.rfind("SET ", 0) == 0) sets.push_back(line);
        return sets;
    }

    static std::string Choice(const ui::ComboBox* box) {
        // ItemIndex below 0 means no entry is chosen, for example after a read that never got a
        // value.
        return box->ItemIndex() < 0 ? "<none>" : box->ItemText(box->ItemIndex());
    }

    snmptest::TempFolder folder_;
    support::SimProcess sim_;
    ui::Form form_;
    ui::Edit* intEdit_;
    ui::Edit* textEdit_;
    ui::ComboBox* mode_;
    ui::CheckBox* enable_;
    ui::RadioGroup* band_;
    ui::Label* ro_;
    ui::ListView* view_;
    ui::Edit* name_;
    ui::Edit* value_;
    ui::StatusBar* status_;
    Texts log_;
};

TEST_P(BoundPageTest, GetFillsEveryControlAndSetWritesOnlyWritableItems) {
    auto page = ScalarPage();
    EXPECT_TRUE(page->Get());
    // A scalar group yields a single AddRow. The success report comes after AfterGet.
    EXPECT_EQ(log_, (Texts{"BeforeGet", "AddRow", "click", "AfterGet", "report 0 -1"}));
    EXPECT_EQ(intEdit_->Text(), "7");
    EXPECT_EQ(textEdit_->Text(), "hello");
    EXPECT_EQ(Choice(mode_), "Auto");
    EXPECT_TRUE(enable_->Checked());
    EXPECT_EQ(band_->ItemText(band_->ItemIndex()), "Both");
    EXPECT_EQ(ro_->Caption(), "42");
    EXPECT_TRUE(page->lastReadOk);
    EXPECT_FALSE(page->busy);

    intEdit_->SetText("55");
    textEdit_->SetText("changed");
    mode_->SetItemIndex(2);
    enable_->SetChecked(false);
    band_->SetItemIndex(0);
    // fText was read with the others, but being read-only now keeps it out of this write.
    page->request.vars.Item(kText)->access = VkSNMPAccess::readonly;  // read, but not written now
    sim_.Control("clearlog");
    log_.clear();
    // No BeforeGet follows this write, so the scalar page is not read again. A single SET PDU
    // carries the four writable items.
    EXPECT_TRUE(page->Set(false, true));
    EXPECT_EQ(log_, (Texts{"BeforeSet", "CollectValues", "AfterSet", "report 0 -1"}));
    Texts sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    for (const char* written : {".1.1.0=", ".1.3.0=", ".1.4.0=", ".1.5.0="})
        EXPECT_NE(sets[0].find(FORM_ROOT + std::string(written)), std::string::npos) << written;
    for (const char* left : {".1.2.0", ".1.6.0"})
        EXPECT_EQ(sets[0].find(FORM_ROOT + std::string(left)), std::string::npos) << left;
    EXPECT_EQ(Value(FORM_ROOT ".1.1.0"), "55");
    // The combo box's item index 2 maps to option value 3, the unchecked box to 0, and the radio
    // group's index 0 to 1.
    EXPECT_EQ(Value(FORM_ROOT ".1.3.0"), "3");
    EXPECT_EQ(Value(FORM_ROOT ".1.4.0"), "0");
    EXPECT_EQ(Value(FORM_ROOT ".1.5.0"), "1");
    // find is used because the agent's answer may wrap the string; only its content is checked
    // here.
    EXPECT_NE(Value(FORM_ROOT ".1.2.0").find("hello"), std::string::npos);
}

TEST_P(BoundPageTest, WalkIntoTheListViewWritesTheSelectedRowAtItsIndex) {
    auto page = TablePage();
    EXPECT_TRUE(page->Get());
    EXPECT_EQ(page->rowCount, 3);
    EXPECT_TRUE(page->lastReadOk);
    ASSERT_EQ(view_->ItemCount(), 3);
    EXPECT_EQ(view_->Item(1)->SubItem(0), "second");
    // Both row edits stay disabled after the walk because no row is chosen yet.
    EXPECT_FALSE(name_->Enabled());
    EXPECT_FALSE(value_->Enabled());

    view_->SetSelected(view_->Item(1));
    EXPECT_TRUE(value_->Enabled());
    EXPECT_EQ(name_->Text(), "second");
    value_->SetText("222");
    sim_.Control("clearlog");
    log_.clear();
    EXPECT_TRUE(page->Set(true, true));
    Texts sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Only the changed row is written, at index 2, in the agent's "oid=integer:value" form. Row 1
    // keeps its 10.
    EXPECT_NE(sets[0].find(FORM_ROOT ".2.1.3.2=integer:222"), std::string::npos) << sets[0];
    EXPECT_EQ(sets[0].find(FORM_ROOT ".2.1.1"), std::string::npos) << "the index is never written";
    EXPECT_EQ(Value(FORM_ROOT ".2.1.3.2"), "222");
    EXPECT_EQ(Value(FORM_ROOT ".2.1.3.1"), "10");
    // The table is read again after the write.
    ASSERT_GE(log_.size(), 5u);
    // The read back starts right after the write's report, and the view then holds the written 222
    // in row 1's second sub-item.
    EXPECT_EQ(Texts(log_.begin(), log_.begin() + 5),
              (Texts{"BeforeSet", "CollectValues", "AfterSet", "report 0 -1", "BeforeGet"}));
    ASSERT_EQ(view_->ItemCount(), 3);
    EXPECT_EQ(view_->Item(1)->SubItem(1), "222");
}

TEST_P(BoundPageTest, AsynchronousWalkDisabledHalfWayEndsAsASuccess) {
    auto page = TablePage();
    page->async = true;
    page->disableAfterRow = 1;
    // An asynchronous Get returns true at once with busy still set. The walk then runs while the
    // loop is pumped.
    EXPECT_TRUE(page->Get());
    EXPECT_TRUE(page->busy);
    ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
    // Extra pumping after busy clears would let any late hook or event reach the log, so the exact
    // log proves there were none.
    snmptest::RunFor(100);
    EXPECT_EQ(log_, (Texts{"BeforeGet", "AddRow", "AfterGet", "report 0 -1", "getDone 0"}));
    EXPECT_EQ(view_->ItemCount(), 1);
    EXPECT_TRUE(page->lastReadOk);
}

TEST_P(BoundPageTest, AnObjectTheAgentLacksLeavesTheReadIncomplete) {
    // The Get result is not checked here. In both modes a missing object only clears lastReadOk.
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        auto page = NewRequest(kPartlyServed, SVT_SV, 0);
        page->async = async;
        page->BindEdits(0, "%u", intEdit_);
        page->Get();
        ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
        EXPECT_FALSE(page->lastReadOk);
    }
}

TEST_P(BoundPageTest, SynchronousReadFromASilentAgent) {
    auto page = ScalarPage();
    sim_.Control("down");
    // With the agent down, a synchronous Get returns false. The report comes before the one
    // AddRow, and the controls show empty because nothing was read.
    EXPECT_FALSE(page->Get());
    EXPECT_EQ(log_, (Texts{"BeforeGet", "report -405 1", "AddRow", "AfterGet"}));
    EXPECT_EQ(page->rowCount, 1);
    EXPECT_FALSE(page->lastReadOk);
    EXPECT_FALSE(page->busy);
    EXPECT_EQ(intEdit_->Text(), "") << "a value never read shows as nothing";
    EXPECT_EQ(Choice(mode_), "<none>");
}

TEST_P(BoundPageTest, AsynchronousFailuresReachOnlyTheDoneEvents) {
    auto page = ScalarPage();
    page->async = true;
    sim_.Control("down");
    EXPECT_TRUE(page->Get());
    ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
    // An asynchronous failure skips AddRow, AfterGet and onError; only OnGetDone receives the
    // code.
    EXPECT_EQ(log_, (Texts{"BeforeGet", "getDone -405"}));
    EXPECT_FALSE(page->lastReadOk);
    sim_.Control("up");

    // A send the session refuses (larger than any message) ends the write too.
    log_.clear();
    // This leaves fText as the only writable item, so the 70000-character value alone makes the
    // send too large. That write ends with setDone and its code, with no AfterSet and no report.
    for (int item : {kInt, kModeItem, kEnableItem, kBandItem})
        page->request.vars.Item(item)->access = VkSNMPAccess::readonly;
    textEdit_->SetText(std::string(70000, 'x'));
    EXPECT_TRUE(page->Set(false, true));
    ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
    EXPECT_EQ(log_, (Texts{"BeforeSet", "CollectValues", "setDone -411"}));
}

TEST_P(BoundPageTest, AnExceptionWhileBusyKeepsItsCodeAndClearsBusy) {
    for (bool async : {false, true}) {
        auto page = ScalarPage();
        page->async = async;
        // An address that cannot be resolved makes Get raise in both modes. The exception keeps
        // its message code in HelpContext.
        page->request.address = "no-such-host.invalid";
        try {
            page->Get();
            ADD_FAILURE() << "no exception";
        } catch (const os::Exception& error) {
            EXPECT_EQ(error.HelpContext(), VK_ERR_BAD_ADDRESS);
            EXPECT_EQ(error.Message(), MessageText(VK_ERR_BAD_ADDRESS));
        }
        EXPECT_FALSE(page->busy);
        // The raise happens after BeforeGet, and busy is cleared before it leaves Get.
        EXPECT_EQ(log_.back(), "BeforeGet") << "no AfterGet and no report";
        log_.clear();
    }
}

// An asynchronous read whose row cannot be shown ends there: the message
// goes to the status line, and neither AfterGet nor OnGetDone follows.
TEST_P(BoundPageTest, AFailingRowOfAnAsynchronousReadIsShownInTheStatusLine) {
    auto page = NewRequest(kScalars, SVT_SV, 0);
    page->async = true;
    page->SetStatusBar(status_);
    // fInt has no option list, so the check box cannot take its value. Handling the row fails with
    // VK_ERR_BAD_PART_SYNTAX, and the read ends after AddRow.
    page->BindCheckBox(kInt, enable_);  // an integer without list is no truth value
    EXPECT_TRUE(page->Get());
    ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
    snmptest::RunFor(100);
    EXPECT_EQ(log_, (Texts{"BeforeGet", "AddRow"}));
    std::string line = status_->SimpleText();
    // The status line must begin with "Get: ", the message and ". Receive at "; the rest of the
    // line is not checked.
    EXPECT_EQ(line.rfind("Get: " + MessageText(VK_ERR_BAD_PART_SYNTAX) + ". Receive at ", 0), 0u) << line;
    EXPECT_FALSE(page->lastReadOk);
}

// A table write is read back, after a failed write as after a good one
// (synchronously), and only after a good one (asynchronously).
TEST_P(BoundPageTest, TableWritesAreReadBack) {
    auto page = TablePage();
    ASSERT_TRUE(page->Get());
    view_->SetSelected(view_->Item(0));
    // The agent answers this object with genErr. The synchronous Set then returns false, reports
    // the code, and still runs AfterSet and the read back.
    sim_.Control("error " FORM_ROOT ".2.1.3.1 genErr");
    log_.clear();
    EXPECT_FALSE(page->Set(true, true));
    ASSERT_GE(log_.size(), 5u);
    EXPECT_EQ(Texts(log_.begin(), log_.begin() + 5),
              (Texts{"BeforeSet", "CollectValues", "report -105 1", "AfterSet", "BeforeGet"}));
    EXPECT_EQ(view_->ItemCount(), 3);

    page->async = true;
    view_->SetSelected(view_->Item(2));
    value_->SetText("333");
    log_.clear();
    EXPECT_TRUE(page->Set(true, true));
    // The wait is for the read back's own end rather than for busy, and the expected log puts
    // setDone before that read's BeforeGet.
    ASSERT_TRUE(snmptest::RunUntil([&] { return !log_.empty() && log_.back() == "getDone 0"; }));
    EXPECT_EQ(log_, (Texts{"BeforeSet", "CollectValues", "AfterSet", "report 0 -1", "setDone 0", "BeforeGet",
                           "AddRow", "AddRow", "AddRow", "AfterGet", "report 0 -1", "getDone 0"}));
    EXPECT_EQ(Value(FORM_ROOT ".2.1.3.3"), "333");
}

// Answers that arrive while a page deletes its request find nothing to call.
TEST_P(BoundPageTest, AnswersAfterThePageDeletedItsRequestAreDropped) {
    auto page = TablePage();
    page->async = true;
    // The delay keeps the answer in flight while the request is deleted. RunFor(200) outlasts it,
    // so a late call would have reached the log.
    sim_.Control("delay 100");
    EXPECT_TRUE(page->Get());
    page.reset();  // waits for the answer, which is dropped
    snmptest::RunFor(200);
    EXPECT_EQ(log_, Texts{"BeforeGet"});
    EXPECT_EQ(view_->ItemCount(), 0);
}

// A second read while an asynchronous walk is under way restarts the walk:
// the view holds the rows once and the page hears of one end.
TEST_P(BoundPageTest, ASecondReadRestartsAWalkUnderWay) {
    auto page = TablePage();
    page->async = true;
    EXPECT_TRUE(page->Get());
    // The second call comes while the first walk is still under way. Three items rather than six,
    // and one getDone, show that the walk restarted and did not run twice.
    EXPECT_TRUE(page->Get());
    ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
    snmptest::RunFor(200);
    EXPECT_EQ(view_->ItemCount(), 3);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "getDone 0"), 1);
    EXPECT_EQ(view_->Item(2)->SubItem(0), "third");
}

// A read holds its list view's measuring and painting from its start until
// it ends, on every way out: its last row handled (AfterGet, before the page
// hears of the end), a walk the agent never answers or a read that raises
// (the view's next batch sees the request no longer busy), the request
// deleted half-way (at once); a read that restarts the walk keeps one hold.
TEST_P(BoundPageTest, AReadHoldsItsListUntilTheReadEndsWhicheverWay) {
    struct Case {
        const char* name;
        bool async;
        // A null control leaves the agent as it is. Any other value is sent before the read and
        // undone after the case.
        const char* control;  // the agent's state for the read, undone after
        // After Get: the way the read ends.
        std::function<void(std::unique_ptr<ProbedRequest>&)> end;
        // Whether AfterGet runs once, which decides if the hold must be gone at once or only by
        // the next batch.
        bool endsAtAfterGet;
    };
    const auto waitForEnd = [](std::unique_ptr<ProbedRequest>& page) {
        ASSERT_TRUE(snmptest::RunUntil([&] { return !page->busy; }));
    };
    const Case cases[] = {
        {"a synchronous walk", false, nullptr, [](std::unique_ptr<ProbedRequest>&) {}, true},
        {"an asynchronous walk", true, nullptr, waitForEnd, true},
        {"a walk restarted half-way", true, nullptr,
         [&](std::unique_ptr<ProbedRequest>& page) {
             page->Get();
             waitForEnd(page);
         },
         true},
        {"the request deleted half-way", true, "delay 100",
         [](std::unique_ptr<ProbedRequest>& page) { page.reset(); }, false},
        {"a walk the agent never answers", true, "down", waitForEnd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = TablePage();
        page->async = c.async;
        // It starts true, so an asynchronous case that should end at AfterGet also fails if
        // OnGetDone never runs.
        bool heldAtDone = true;
        page->OnGetDone = [this, &heldAtDone](VkSNMPRequest2Controls*, VkSNMPError*) {
            heldAtDone = view_->Held();
        };
        if (c.control != nullptr) sim_.Control(c.control);
        log_.clear();
        page->Get();
        // A synchronous read has already ended and let go, while an asynchronous one still holds
        // the view right after Get.
        EXPECT_EQ(view_->Held(), c.async) << "held while the walk runs";
        c.end(page);
        const bool afterGet = std::count(log_.begin(), log_.end(), "AfterGet") == 1;
        EXPECT_EQ(afterGet, c.endsAtAfterGet);
        // A deleted request lets go at once, just as an end at AfterGet does. The others are freed
        // only when the view's next batch finds the request no longer busy.
        if (c.endsAtAfterGet || page == nullptr) {
            EXPECT_FALSE(view_->Held()) << "at once";
        } else {
            EXPECT_TRUE(snmptest::RunUntil([this] { return !view_->Held(); })) << "at the next batch";
        }
        if (c.async && c.endsAtAfterGet) {
            EXPECT_FALSE(heldAtDone) << "the page hears of the end with its list shown";
        }
        // Brings the agent back up after "down"; every other case resets the delay, which does
        // nothing when none was set.
        sim_.Control(c.control != nullptr && std::string(c.control) == "down" ? "up" : "delay 0");
    }

    // A read that raises is over too.
    auto page = TablePage();
    page->request.address = "no-such-host.invalid";
    EXPECT_THROW(page->Get(), os::Exception);
    // Right after the raise the view is still held, and the hold is released only on a later
    // batch.
    EXPECT_TRUE(view_->Held()) << "its holder never saw the end";
    EXPECT_TRUE(snmptest::RunUntil([this] { return !view_->Held(); }));
}

// A walk that runs into the end of the agent's view: SNMPv1 ends it with
// noSuchName, so a synchronous Get gives false, yet nothing failed and every
// value was read.
TEST_P(BoundPageTest, AWalkToTheEndOfTheViewCountsAsRead) {
    const VkSNMPVarEntry lastColumn[] = {
        {"1.3.6.1.6.3.16.1.5.2.1.6", "vacmViewTreeFamilyType", integer, VkSNMPAccess::readonly}, {}};
    // MVT_UMV with no keys, read into the view. A version-0 Get returns false at the end of the
    // view, yet it still reads rows, reports no failure and keeps lastReadOk.
    auto page = NewRequest(lastColumn, MVT_UMV, 0);
    page->BindListView(view_, true);
    EXPECT_EQ(page->Get(), GetParam().version != 0);
    EXPECT_GT(view_->ItemCount(), 0);
    EXPECT_TRUE(page->lastReadOk);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "report 0 -1"), GetParam().version != 0 ? 1 : 0);
    auto isFailure = [](const std::string& line) { return line.rfind("report -", 0) == 0; };
    EXPECT_EQ(std::count_if(log_.begin(), log_.end(), isFailure), 0);
}

// Runs every test for the first two access modes, named after each mode's name.
INSTANTIATE_TEST_SUITE_P(Versions, BoundPageTest,
                         ::testing::Values(snmptest::AllModes()[0], snmptest::AllModes()[1]),
                         [](const ::testing::TestParamInfo<snmptest::AccessMode>& info) {
                             return info.param.name;
                         });

}  // namespace
