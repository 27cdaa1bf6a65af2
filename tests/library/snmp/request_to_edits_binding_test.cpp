// Control binding without a device: what each kind of control shows for a
// value and what it collects back, binding errors, change tracking and the
// remembered device value of constrained edits.

#include "library/snmp_binding/request_to_edits.h"

#include <gtest/gtest.h>

#include "tests/support/raised_code.h"

#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "platform/os/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/scripted_dialogs.h"

namespace {

using namespace VkSNMPSyntax;

// Integer option lists: mode uses 1 to 3; enable starts at 0, so on a check box entry 0 is
// unchecked and any later entry checked.
const VkOptionEntry kModeRows[] = {{1, "Off"}, {2, "Auto"}, {3, "On"}, {}};
const VkOptionEntry kEnableRows[] = {{0, "Disabled"}, {1, "Enabled"}, {2, "Forced"}, {}};
const VkOptionEntry kPrefixRows[] = {{"1.3.6.1", "internet"}, {}};
const VkOptionList kMode(kModeRows, OPT_INT, false);
const VkOptionList kEnable(kEnableRows, OPT_INT, false);
// A prefix list for object identifiers; it needs a second control for the rest of the OID.
const VkOptionList kPrefix(kPrefixRows, OPT_PREFIX, false);

// The positions of kRows; the two must stay in the same order because items are addressed by these
// numbers.
enum Item { kCombo, kListCheck, kRadio, kUnsigned, kText, kHex, kLabel, kTruth, kAddress, kPlain, kOid };

// kPlain has no option list and is bound only by tests that expect an error; kOid uses the prefix
// list.
const VkSNMPVarEntry kRows[] = {
    {"1.1", "mode", integer, VkSNMPAccess::readwrite, &kMode},
    {"1.2", "enable", integer, VkSNMPAccess::readwrite, &kEnable},
    {"1.3", "band", integer, VkSNMPAccess::readwrite, &kMode},
    {"1.4", "count", integer, VkSNMPAccess::readwrite},
    {"1.5", "name", displaystr, VkSNMPAccess::readwrite},
    {"1.6", "key", octetstr, VkSNMPAccess::readwrite},
    {"1.7", "index", integer, VkSNMPAccess::readwrite},
    {"1.8", "flag", boolean, VkSNMPAccess::readwrite},
    {"1.9", "address", ipaddress, VkSNMPAccess::readwrite},
    {"1.10", "plain", integer, VkSNMPAccess::readwrite},
    {"1.11", "object", objectid, VkSNMPAccess::readwrite, &kPrefix},
    {}};

using support::RaisedCode;

class BindingTest : public ::testing::Test {
protected:
    BindingTest()
        : dialogs_([](const std::string& failure) { ADD_FAILURE() << failure; }),
          form_(nullptr),
          bound_(&form_) {
        form_.SetClientSize(400, 400);
        // Runs requests synchronously.
        bound_.async = false;
        bound_.request.vars = VkSNMPVarList(kRows, SVT_SV, 0);
        combo_ = new ui::ComboBox(&form_);
        check_ = new ui::CheckBox(&form_);
        radio_ = new ui::RadioGroup(&form_);
        unsigned_ = NewEdit(10);
        text_ = NewEdit(40);
        hex_ = NewEdit(70);
        label_ = new ui::Label(&form_);
        truth_ = new ui::CheckBox(&form_);
        // Four octet edits for the address, stacked 30 pixels apart from top 100.
        for (int k = 0; k < 4; ++k) octets_.push_back(NewEdit(100 + 30 * k));
    }

    ui::Edit* NewEdit(int top) {
        auto* edit = new ui::Edit(&form_);
        edit->SetBounds(10, top, 120, 24);
        return edit;
    }

    // Binds every item but kPlain and kOid; the radio group goes through BindCheckBox, and the
    // address's four %u conversions take one edit each.
    void BindAll() {
        bound_.BindComboBox(kCombo, combo_);
        bound_.BindCheckBox(kListCheck, check_);
        bound_.BindCheckBox(kRadio, radio_);
        bound_.BindEdits(kUnsigned, "%u", unsigned_);
        bound_.BindEdits(kText, "%s", text_);
        bound_.BindEdits(kHex, "%h", hex_);
        bound_.BindLabel(kLabel, label_);
        bound_.BindCheckBox(kTruth, truth_);
        bound_.BindEdits(kAddress, "%u%u%u%u", octets_[0], {octets_[1], octets_[2], octets_[3]});
    }

    // What the item's control shows, as one text.
    std::string Shown(int item) const {
        switch (item) {
            case kCombo: return combo_->ItemIndex() < 0 ? "<none>" : combo_->ItemText(combo_->ItemIndex());
            case kListCheck: return check_->Checked() ? "checked" : "unchecked";
            case kRadio: return radio_->ItemIndex() < 0 ? "<none>" : radio_->ItemText(radio_->ItemIndex());
            case kUnsigned: return unsigned_->Text();
            case kText: return text_->Text();
            case kHex: return hex_->Text();
            case kLabel: return label_->Caption();
            case kTruth: return truth_->Checked() ? "checked" : "unchecked";
            case kAddress:
                return octets_[0]->Text() + "|" + octets_[1]->Text() + "|" + octets_[2]->Text() + "|" +
                       octets_[3]->Text();
        }
        return "?";
    }

    VkSNMPVarItem& Var(int item) { return *bound_.request.vars.Item(item); }

    ui::ScriptedDialogs dialogs_;
    ui::Form form_;
    VkSNMPRequest2Edits bound_;
    ui::ComboBox* combo_;
    ui::CheckBox* check_;
    ui::RadioGroup* radio_;
    ui::Edit* unsigned_;
    ui::Edit* text_;
    ui::Edit* hex_;
    ui::Label* label_;
    ui::CheckBox* truth_;
    std::vector<ui::Edit*> octets_;
};

struct ShowCase {
    int item;
    const char* value;      // as the request layer holds it
    const char* shown;      // what the control shows
    const char* collected;  // what a write collects from it
};

TEST_F(BindingTest, EachControlShowsAValueAndCollectsItBack) {
    BindAll();
    // Each case sets the value, shows it, empties the value and collects it back from the control.
    const ShowCase cases[] = {
        {kCombo, "Auto", "Auto", "Auto"},
        {kCombo, "2", "Auto", "Auto"},             // a device value selects its entry too
        {kCombo, "9", "<none>", "0"},              // not in the list: nothing shown, 0 written
        {kCombo, "(NULL)", "<none>", "0"},
        {kListCheck, "Enabled", "checked", "Enabled"},
        {kListCheck, "Disabled", "unchecked", "Disabled"},
        {kListCheck, "Forced", "checked", "Enabled"},  // any later entry writes entry 1
        {kListCheck, "(NULL)", "unchecked", "Disabled"},
        {kRadio, "On", "On", "On"},
        {kRadio, "Off", "Off", "Off"},
        {kUnsigned, "42", "42", "42"},
        {kUnsigned, "(NULL)", "", "0"},  // no value shows as nothing
        {kUnsigned, "-5", "5", "5"},  // the constraint filters what the program shows
        {kText, "hello", "hello", "hello"},
        {kText, "", "", ""},
        {kHex, "0A1B", "0A1B", "0A1B"},
        {kLabel, "17", "17", "17"},
        {kTruth, "true", "checked", "true"},
        {kTruth, "false", "unchecked", "false"},
        {kTruth, "(NULL)", "unchecked", "false"},
        {kAddress, "192.168.0.1", "192|168|0|1", "192.168.0.1"},
    };
    for (const ShowCase& c : cases) {
        // The trace names the item and value so a failing case can be found.
        SCOPED_TRACE(std::string(kRows[c.item].name) + " = " + c.value);
        Var(c.item).value = c.value;
        bound_.ValuesToControls(c.item);
        EXPECT_EQ(Shown(c.item), c.shown);
        Var(c.item).value.clear();  // a write starts from empty values
        bound_.ControlsToValues(c.item);
        EXPECT_EQ(Var(c.item).value, c.collected);
    }
}

// A value the device never gave (a failed read, an object it lacks, a
// column that ended) shows as nothing in every kind of control, also where
// a value was shown before, and is not understood: a write keeps it out.
TEST_F(BindingTest, AValueNeverGivenShowsAsNothingAndIsNotUnderstood) {
    BindAll();
    // Values shown first, so the test proves that a missing value clears a control that already
    // showed something.
    const struct {
        int item;
        const char* value;
    } shownFirst[] = {{kCombo, "On"},     {kListCheck, "Enabled"}, {kRadio, "On"},
                      {kUnsigned, "42"},  {kText, "hello"},        {kHex, "0A1B"},
                      {kLabel, "17"},     {kTruth, "true"},        {kAddress, "192.168.0.1"}};
    const std::vector<int> bound = {kCombo, kListCheck, kRadio, kUnsigned, kText, kHex, kLabel, kTruth, kAddress};
    // Both markers of a missing value must behave alike.
    for (const char* noValue : {"(NULL)", "(NOTDONE)"}) {
        SCOPED_TRACE(noValue);
        for (const auto& shown : shownFirst) Var(shown.item).value = shown.value;
        // Item -1 shows every bound item.
        bound_.ValuesToControls(-1);
        ASSERT_TRUE(bound_.NotUnderstood().empty());
        for (int item : bound) Var(item).value = noValue;
        bound_.ValuesToControls(-1);
        std::vector<std::string> shown;
        for (int item : bound) shown.push_back(Shown(item));
        EXPECT_EQ(shown, (std::vector<std::string>{"<none>", "unchecked", "<none>", "", "", "", "", "unchecked",
                                                   "|||"}));
        // NotUnderstood() lists, in item order, each bound item whose value could not be shown.
        EXPECT_EQ(bound_.NotUnderstood(), bound);
        // A constrained edit keeps the device's value until the user types into it.
        EXPECT_TRUE(bound_.KeepsDeviceValue(kUnsigned));
        unsigned_->SetText("7");
        EXPECT_FALSE(bound_.KeepsDeviceValue(kUnsigned)) << "typed: written";
    }
}

// CollectValues empties every value first and then fills only writable bound items: kPlain, bound
// to nothing, and read-only kUnsigned both end empty despite "99" and "12".
TEST_F(BindingTest, CollectingEmptiesEveryValueAndKeepsOnlyWhatControlsCarry) {
    BindAll();
    Var(kCombo).value = "Auto";
    Var(kListCheck).value = "Enabled";
    Var(kRadio).value = "On";
    bound_.ValuesToControls(-1);
    Var(kPlain).value = "99";                                 // bound to nothing
    Var(kUnsigned).access = VkSNMPAccess::readonly;            // not written
    unsigned_->SetText("12");
    bound_.CollectValues();
    EXPECT_EQ(Var(kPlain).value, "");
    EXPECT_EQ(Var(kUnsigned).value, "");
    EXPECT_EQ(Var(kCombo).value, "Auto");
    EXPECT_EQ(Var(kRadio).value, "On");
}

// A shorter text replaces the old value whole: nothing of the longer old
// value is left behind its end.
TEST_F(BindingTest, ACollectedTextReplacesALongerOldValue) {
    BindAll();
    Var(kText).value = "a long device name";
    bound_.ValuesToControls(kText);
    text_->SetText("short");
    bound_.ControlsToValues(kText);
    EXPECT_EQ(Var(kText).value, "short");
    text_->SetText("");
    bound_.ControlsToValues(kText);
    EXPECT_EQ(Var(kText).value, "");
}

// An invalid item is skipped both ways: the edit keeps "3" and the value keeps "8".
TEST_F(BindingTest, InvalidVariablesAreNeitherShownNorCollected) {
    BindAll();
    unsigned_->SetText("3");
    Var(kUnsigned).value = "8";
    Var(kUnsigned).access = VkSNMPAccess::invalid;
    bound_.ValuesToControls(-1);
    EXPECT_EQ(unsigned_->Text(), "3");
    bound_.ControlsToValues(kUnsigned);
    EXPECT_EQ(Var(kUnsigned).value, "8");
}

// Each failed bind raises its code and leaves no binding behind, and the spare combo box gets no
// entries.
TEST_F(BindingTest, BindingErrors) {
    auto* button = new ui::Button(&form_);
    auto* spare = new ui::ComboBox(&form_);
    struct ErrorCase {
        const char* name;
        std::function<void()> call;
        int code;
    };
    const ErrorCase cases[] = {
        {"combo box without list", [&] { bound_.BindComboBox(kPlain, spare); }, VK_ERR_NO_OPTION_LIST},
        {"radio group without list", [&] { bound_.BindLabel(kPlain, radio_); }, VK_ERR_NO_OPTION_LIST},
        {"prefix list without second control", [&] { bound_.BindComboBox(kOid, combo_); },
         VK_ERR_TOO_FEW_CONTROLS},
        {"bad edit format", [&] { bound_.BindEdits(kPlain, "%q", unsigned_); }, VK_ERR_BAD_CONSTRAINT_FORMAT},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RaisedCode(c.call), c.code);
    }
    EXPECT_TRUE(bound_.bindings.empty());
    EXPECT_EQ(spare->ItemCount(), 0);

    // The bind itself succeeds; the syntax error appears only when a value is shown or collected.
    bound_.BindCheckBox(kPlain, check_);  // an integer without list is no truth value
    EXPECT_EQ(RaisedCode([&] { bound_.ValuesToControls(kPlain); }), VK_ERR_BAD_PART_SYNTAX);
    EXPECT_EQ(RaisedCode([&] { bound_.ControlsToValues(kPlain); }), VK_ERR_BAD_PART_SYNTAX);
    bound_.Unbind(kPlain);
    // A button is accepted at bind time but refused as a control type once values move.
    bound_.BindLabel(kPlain, button);
    EXPECT_EQ(RaisedCode([&] { bound_.ValuesToControls(kPlain); }), VK_ERR_BAD_CONTROL_TYPE);
    EXPECT_EQ(RaisedCode([&] { bound_.ControlsToValues(kPlain); }), VK_ERR_BAD_CONTROL_TYPE);
}

// With no choice (ItemIndex -1) there is no entry to collect, so the list index error comes
// through.
TEST_F(BindingTest, ARadioGroupWithoutChoiceCannotBeCollected) {
    BindAll();
    Var(kRadio).value = "(NULL)";
    bound_.ValuesToControls(kRadio);
    EXPECT_EQ(radio_->ItemIndex(), -1);
    EXPECT_THROW(bound_.ControlsToValues(kRadio), os::ListIndexError);
}

TEST_F(BindingTest, APrefixComboShowsTheRestInItsSecondControl) {
    auto* rest = new ui::Edit(&form_);
    // AddBinding takes the prefix combo and the rest edit directly; "internet.4.1" selects
    // "internet" and leaves "4.1" for the edit.
    bound_.AddBinding(kOid, 0, objectid, nullptr, combo_, rest);
    Var(kOid).value = "internet.4.1";
    bound_.ValuesToControls(kOid);
    EXPECT_EQ(Shown(kCombo), "internet");
    EXPECT_EQ(rest->Text(), "4.1");
    rest->SetText("6.3");
    Var(kOid).value.clear();
    bound_.ControlsToValues(kOid);
    EXPECT_EQ(Var(kOid).value, "internet.6.3");
}

TEST_F(BindingTest, CheckBoxesBoundToBitsShowAndCollectSingleBits) {
    auto* bit0 = new ui::CheckBox(&form_);
    auto* bit9 = new ui::CheckBox(&form_);
    // Bits count from the high bit of the first octet: in "8040", 0x80 is bit 0 and 0x40 in the
    // second octet is bit 9.
    bound_.BindParts(kHex, "0,9", {bit0, bit9});
    Var(kHex).value = "8040";
    bound_.ValuesToControls(kHex);
    EXPECT_TRUE(bit0->Checked());
    EXPECT_TRUE(bit9->Checked());
    bit0->SetChecked(false);
    Var(kHex).value = "FFFFAA";  // octets beyond the covered ones keep their values
    // Clearing bit 0 turns FF into 00, bit 9 sets 40 in the second octet, and the third octet AA,
    // not covered, stays.
    bound_.ControlsToValues(kHex);
    EXPECT_EQ(Var(kHex).value, "0040AA");
    Var(kHex).value = "80";
    // "80" has a single octet, so bit 9 lies beyond the value.
    EXPECT_EQ(RaisedCode([&] { bound_.ValuesToControls(kHex); }), VK_ERR_PART_INDEX);
}

// The page's own handlers keep running; modified says a user changed a
// choice since the last read.
TEST_F(BindingTest, ChangeTrackingChainsToThePagesHandlers) {
    std::vector<std::string> calls;
    combo_->OnChange = [&](ui::Component*) { calls.push_back("combo"); };
    check_->OnClick = [&](ui::Component*) { calls.push_back("check"); };
    auto* silent = new ui::ComboBox(&form_);  // no handler of its own
    BindAll();
    // The silent combo box is bound to kRadio, which has an option list.
    bound_.BindComboBox(kRadio, silent);

    Var(kCombo).value = "On";
    Var(kListCheck).value = "Enabled";
    // Showing values fires the check box's click handler but not the combo box's change handler.
    bound_.ValuesToControls(-1);
    // A read runs the check box's click handler, not the combo box's change handler.
    EXPECT_EQ(calls, std::vector<std::string>{"check"});
    // AfterGet clears modified, since the controls now match the read.
    bound_.AfterGet();
    EXPECT_FALSE(bound_.modified);

    // A pick in this combo box leaves modified false.
    silent->OnChange(silent);  // the user picks in a combo without handler
    EXPECT_FALSE(bound_.modified);
    combo_->OnChange(combo_);  // the user picks an entry
    EXPECT_EQ(calls, (std::vector<std::string>{"check", "combo"}));
    EXPECT_TRUE(bound_.modified);

    // Unbinding gives the combo box its own handler back, so picks no longer set modified and the
    // control no longer follows values.
    bound_.Unbind(kCombo);
    bound_.modified = false;
    combo_->OnChange(combo_);
    EXPECT_FALSE(bound_.modified) << "the combo box has its own handler back";
    EXPECT_EQ(calls.back(), "combo");
    Var(kCombo).value = "Off";
    bound_.ValuesToControls(-1);
    EXPECT_EQ(Shown(kCombo), "On") << "an unbound control is left alone";
}

// The inner binding is destroyed at the end of the block.
TEST_F(BindingTest, DestructionGivesTheControlsTheirOwnHandlersBack) {
    int own = 0;
    check_->OnClick = [&](ui::Component*) { ++own; };
    {
        VkSNMPRequest2Edits bound(&form_);
        bound.request.vars = VkSNMPVarList(kRows, SVT_SV, 0);
        bound.BindCheckBox(kListCheck, check_);
        bound.BindEdits(kUnsigned, "%u", unsigned_);
    }
    // Toggling reaches the page's own click handler exactly once.
    check_->SetChecked(!check_->Checked());
    EXPECT_EQ(own, 1);
    unsigned_->SetText("x");  // no constraint left
    EXPECT_EQ(unsigned_->Text(), "x");
}

// A value shown from the device is what a rejected entry falls back to,
// not an empty edit that a later write would send as 0.
TEST_F(BindingTest, ARejectedEntryBringsBackTheDevicesValue) {
    BindAll();
    // The window must be active for focus to move, which is what triggers the entry check.
    form_.Show();
    form_.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.Widget()));
    Var(kUnsigned).value = "80";
    bound_.ValuesToControls(kUnsigned);
    unsigned_->SetFocus();
    // 4294967296 is one past the limit named in the message, so the check rejects it when the
    // click moves focus to text_.
    unsigned_->SetText("4294967296");
    dialogs_.ExpectBox(ui::Application::ExeName(),
                       "(VkCommon) Please enter a number between 0 and 4294967295!", ui::Answer::Ok);
    QTest::mouseClick(text_->Widget(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.Boxes().size(), 1u);
    // The rejected entry falls back to the "80" shown from the device, and focus stays in the
    // edit.
    EXPECT_EQ(unsigned_->Text(), "80");
    EXPECT_TRUE(unsigned_->Focused());
}

// One edit per conversion of the format; options in braces are no
// conversions, and edits beyond the format are left unbound.
TEST_F(BindingTest, AnEditFormatBindsOneEditPerConversion) {
    struct FormatCase {
        const char* format;
        int bound;
    };
    // Brace options such as {x255}, {l4} or {n1x9} add no conversion: four %u bind four edits,
    // "%s{l5}%h" binds two.
    const FormatCase cases[] = {{"%s", 1},
                                {"%u{x255}%u{x255}%u{x255}%u{x255}", 4},
                                {"%n.{l4}", 1},
                                {"%s{l5}%h", 2},
                                {"%u{n1x9}", 1}};
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        VkSNMPRequest2Edits bound(&form_);
        bound.request.vars = VkSNMPVarList(kRows, SVT_SV, 0);
        bound.BindEdits(kAddress, c.format, octets_[0], {octets_[1], octets_[2], octets_[3]});
        ASSERT_EQ(bound.bindings.size(), 1u);
        EXPECT_EQ(bound.bindings[0]->controlCount, c.bound);
        // Each bound edit gets its own constraint record.
        EXPECT_EQ(static_cast<int>(bound.constraints.records.size()), c.bound);
    }
}

}  // namespace
