#pragma once
// The write road: every page action that writes device settings (Save,
// Apply, Add, Edit, Delete, Clear, a row rewrite) and every device command a
// page gives goes through one WriteAction. The page states the action as its
// plan: the groups it needs read, the checks it runs, the values it derives
// and the rows it writes. The action keeps the same rules for every page:
//
//   WriteAction save(Groups, "Save");
//   save.Needs({GetIpFromRequest, AddressRequest});
//   save.Checks(AddressChecks());                       // field checks, in order
//   save.Derive(*AddressRequest, LanAddressRow::Gateway, "an empty gateway is written unset", gatewayEmpty);
//   if (save.Begin()) {
//       save.Write(*AddressRequest, {LanAddressRow::Address, LanAddressRow::Mask, LanAddressRow::Gateway});
//   }
//   save.ShowEnd(*StatusBar, "Set OK!", "Set Error!");
//
// Checks first. Begin() refuses the action before anything is sent when a
// group it needs was not read whole (the groups are named) or a field check
// fails (its message box, then the focus on the field). A check of a field
// whose value was not read, or is kept as not understood, does not run: only
// what the user can have entered is checked (field_checks.h).
//
// Four kinds of value. For each row a Write sends, the value collected from
// the controls is compared with the value the group holds from the device:
// - held: the same value (sent as read);
// - picked: a control bound to the row is one the user can change (shown and
//   enabled on the page: user_reach.h), or the page declared the row a mirror
//   of controls the user changed (Mirror);
// - derived: the page declared a rule by name that sets the row in this
//   action (Derive), e.g. "Add writes the rule enabled". A rule derives a
//   value only over what was understood: where the value it sets, or a
//   device value the rule is worked out from (its sources), was read as one
//   the controls cannot show (a number outside a list, a value of another
//   type) and the user did not change it, the rule does not hold and the
//   row is kept as the device holds it (named in the end text). A row of a
//   walked table an action writes as a whole entry (an Add, a Delete) is
//   the entry's, not a value kept;
// - a secret (Secret) is left out while its edit still holds what was read;
// - a value the page keeps (Keep) is left out and named.
// A row the controls cannot show and the user left alone is left out (the
// binding layer keeps the device's value) and named in the end text. Any
// other changed value was set by the page on its own: it is sent as the
// device holds it, and the write journal records the fault (write_journal.h),
// which the sweeps report.
//
// One result. Success only when every write of the action was taken; a
// write the device refused makes the action fail with the first failure's
// text and the group it names, and the later writes still go out (each group
// is its own write); a write with no answer at all (a time-out, or a wait
// the user stopped) ends the action: it is named as one the device may or
// may not have taken, the writes after it are not sent and are named, and
// the device is taken to be silent (shell/device_liveness.h). The end text stays in front of what the
// page's loads say until the next action begins (PageGroups::NoteActionEnd),
// so a re-read's "Get OK!" never covers a failure.
//
// Commands. A Command writes the rows of an action or command group (apply,
// refresh, clear, delete, transfer commands): every value is the command's
// own, nothing is compared with what was read, and the result counts like a
// write's.
//
// Every write of the road is synchronous: the action knows each result
// before it goes on and before it reports.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pages/common/field_checks.h"

class PageGroups;
class VkSNMPRequest2Controls;
class VkSNMPRequest2Edits;

namespace ui {
class Edit;
class StatusBar;
}  // namespace ui

// A group an action writes or depends on, and the request whose read filled
// its controls (the group itself when null).
struct GroupNeed {
    GroupNeed(VkSNMPRequest2Edits* group, const VkSNMPRequest2Controls* readBy = nullptr)
        : group(group), readBy(readBy) {}
    VkSNMPRequest2Edits* group;
    const VkSNMPRequest2Controls* readBy;
};

// A device value a rule is worked out from (the operating mode, a switch):
// the rule holds only where the group was read and the value understood.
struct RuleSource {
    const VkSNMPRequest2Edits* group;
    int row;
};

// What an action that sent nothing says.
extern const char* const NothingWrittenText;
// What an action refused before it sent anything says first (then why).
extern const char* const NothingSentText;

// Whether a secret's edit still holds what the group holds for the row: the
// text the read put there, or what an earlier write of the group sent.
// Secrets the user did not change are not written back (the device may show
// them masked).
bool SecretUnchanged(const VkSNMPRequest2Edits& group, int row, const ui::Edit* edit);

class WriteAction {
public:
    // name: how the journal and the page's texts name the action ("Save").
    WriteAction(PageGroups& groups, std::string name);
    // Records how the action ended (write_ends.h) once it ran Begin.
    ~WriteAction();
    WriteAction(const WriteAction&) = delete;
    WriteAction& operator=(const WriteAction&) = delete;

    // ---- the plan -----------------------------------------------------------
    // Groups the action needs read whole before it sends anything; a group
    // it writes is needed too, without being named here.
    WriteAction& Needs(const std::vector<GroupNeed>& needs);
    // The field checks, run by Begin in the order given.
    WriteAction& Checks(const std::vector<FieldCheck>& checks);
    // A value the action sets by a rule of the page's: `rule` says which,
    // `applies` whether it holds in this action (the mode, the press), `from`
    // the device values the page decided that from. The rule holds only over
    // values understood (see above); whether the user changed the row is
    // judged here, so a page declares its rules before it fills controls
    // for the write (an empty edit given the "no address" text).
    WriteAction& Derive(VkSNMPRequest2Edits& group, int row, const std::string& rule, bool applies = true,
                        const std::vector<RuleSource>& from = {});
    // A row whose control the page fills from other controls (a hidden
    // combo fed by radio buttons, a time from hour and minute lists): it is
    // the user's pick exactly when the user changed what it mirrors.
    WriteAction& Mirror(VkSNMPRequest2Edits& group, int row, bool userChanged);
    // A secret: left out of every write while the edit holds what the group
    // read (a device may show it masked); written once the user retyped it.
    WriteAction& Secret(VkSNMPRequest2Edits& group, int row, const ui::Edit* edit);
    // A value the device holds that the page cannot take as the user's (a
    // text the page's checks would refuse as typed, or whose bytes its
    // control shows otherwise than the device means them), while the control
    // still shows it as read (`applies`): left out of every write, so the
    // device keeps it, and named in the end text like a value not understood.
    WriteAction& Keep(VkSNMPRequest2Edits& group, int row, bool applies = true);
    // What the end text says when the action had nothing to send (in place
    // of NothingWrittenText), e.g. when the operating mode locks the page.
    WriteAction& NothingToWriteText(const std::string& text);
    // A condition of the page's own that must hold before anything is sent
    // (the list the press acts on shown whole, not still being walked). When
    // it does not, Begin refuses before the needs and checks, and the end
    // text is `refusal` alone; like a failure it stays in front of the
    // loads that follow. The first refusal counts.
    WriteAction& Requires(bool holds, const std::string& refusal);

    // ---- running --------------------------------------------------------------
    // The needs, then the checks. False when the action is refused: nothing
    // may be sent then (Write sends nothing).
    bool Begin();
    // Writes the rows of the group now, from its controls; true when the
    // device took them or none was left to send. Sends nothing once the
    // action was refused or stopped by a write without an answer.
    bool Write(VkSNMPRequest2Edits& group, const std::vector<int>& rows);
    // As Write, naming what this write carries ("gateway 10.0.0.3": one entry
    // of a list written through the same group) where the end text names a
    // failure or what was not written, in place of the group's name.
    bool Write(VkSNMPRequest2Edits& group, const std::vector<int>& rows, const std::string& what);
    // Writes the rows of a command or action group now, as they stand or
    // from their controls; true when the device took the command.
    bool Command(VkSNMPRequest2Controls& group, const std::vector<int>& rows = {});
    // Counts the action as failed for a reason of the page's own (a row it
    // could not find, a check that failed between writes).
    void Fail(const std::string& text);

    // ---- how it ended -----------------------------------------------------------
    bool Refused() const { return refusedByCheck_ || !unread_.empty() || !pageRefusal_.empty(); }
    // A field check refused: its box said why.
    bool RefusedByCheck() const { return refusedByCheck_; }
    // A write went unanswered: the device is silent.
    bool Stopped() const { return stopped_; }
    bool Failed() const { return !failure_.empty(); }
    bool AllWritten() const { return !Refused() && !Failed() && !stopped_; }
    // Every write went well and not one sent anything.
    bool NothingSent() const { return AllWritten() && sent_ == 0; }
    // The text of the first failure ("" when none).
    const std::string& FirstFailure() const { return failure_; }
    // How the action ended: okText (with the values kept as not understood
    // named), the nothing-to-write text, a refusal by Requires, or errorText
    // followed by what failed (its text and group) and what was not written;
    // an action that sent nothing says "Nothing was written." (or that the
    // device does not answer: nothing was written) in place of errorText;
    // "" when a field check refused (its box said why). Without an errorText the failure is told
    // as the group's own status line tells it. The end is noted with the
    // page's groups (see above).
    std::string EndText(const std::string& okText, const std::string& errorText);
    // EndText on the bar's line, unless it is "".
    void ShowEnd(ui::StatusBar& bar, const std::string& okText, const std::string& errorText);

private:
    struct RowKey {
        const VkSNMPRequest2Controls* group;
        int row;
        bool operator<(const RowKey& other) const {
            return group != other.group ? group < other.group : row < other.row;
        }
    };
    struct Step;

    bool Needed(const VkSNMPRequest2Controls& group) const;
    bool MaySend(VkSNMPRequest2Controls& group);
    bool Send(VkSNMPRequest2Controls& group, const std::vector<int>& rows, bool command);
    void Classify(Step& step);
    void Record(VkSNMPRequest2Controls& group, int32_t code, const std::string& text);
    void NoteNotWritten(const VkSNMPRequest2Controls& group);
    // Leaves the row out of the step's write as the device holds it, named.
    void KeepAsHeld(Step& step, int row);
    // Names a value left out as the device holds it in the end text.
    void NoteKept(const VkSNMPRequest2Edits& group, int row, const std::string& held);
    // How the end text names the write of the group under way.
    std::string WriteName(const VkSNMPRequest2Controls& group) const;
    std::string FailureText(const std::string& errorText) const;

    PageGroups& groups_;
    std::string name_;
    std::vector<GroupNeed> needs_;
    std::vector<FieldCheck> checks_;
    struct Rule {
        std::string name;
        std::vector<RuleSource> from;
        // The row held a value not understood that the user had not changed
        // when the rule was declared: what the page puts into its controls
        // for the write does not make it the rule's.
        bool overKeptValue = false;
    };
    // Whether the rule may set the row: it and the rule's sources were read
    // and understood.
    bool RuleHolds(const VkSNMPRequest2Edits& group, int row, const Rule& rule) const;
    bool Understood(const VkSNMPRequest2Edits& group, int row) const;

    std::map<RowKey, Rule> derived_;
    std::map<RowKey, bool> mirrors_;
    std::map<RowKey, const ui::Edit*> secrets_;
    std::set<RowKey> keeps_;
    std::string nothingText_;
    std::string pageRefusal_;  // the first condition of Requires that did not hold
    std::string writing_;      // what the write under way carries, when the page named it
    bool begun_ = false;
    bool refusedByCheck_ = false;
    bool stopped_ = false;
    int sent_ = 0;
    int tried_ = 0;                    // writes that reached the device, taken or not
    int values_ = 0;                   // the values those writes carried
    bool told_ = false;                // EndText ran
    std::string endText_;              // what it said
    bool silentBeforeSending_ = false;  // the device was known silent before the first write
    std::string failure_;      // the first failure's text and group
    std::string failureLine_;  // the same as the group's status line tells it
    std::vector<const VkSNMPRequest2Controls*> unread_;  // the groups it needs that were not read
    std::vector<std::string> notWritten_;
    std::vector<std::string> unanswered_;  // sent without an answer: maybe taken
    std::vector<std::string> kept_;  // values left out as not understood, named
};
